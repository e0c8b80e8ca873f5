-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["waves"] = {
		[13] = {
			["GullZombieEnemy"] = 0;
			["GullEnemy"] = 0;
			["PlaneAngryEnemy"] = 3;
			["PlaneEnemy"] = 3;
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "GullZombieEnemy";
				};
				[3] = {
					["count"] = 3;
					["t"] = "PlaneEnemy";
				};
				[4] = {
					["t"] = "GullEnemy";
					["count"] = 0;
				};
				[2] = {
					["t"] = "PlaneAngryEnemy";
					["count"] = 3;
				};
			};
			["time"] = 15;
		};
		[5] = {
			["GullEnemy"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 5;
				};
				[2] = {
					["count"] = 5;
					["t"] = "GullEnemy";
				};
				[3] = {
					["count"] = 4;
					["t"] = "PlaneAngryEnemy";
				};
			};
			["PlaneAngryEnemy"] = 2;
			["time"] = 10;
			["GullAngryEnemy"] = 5;
		};
		[8] = {
			["time"] = 10;
			["PlaneEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["t"] = "GroundRatEnemy";
					["count"] = 0;
				};
				[3] = {
					["count"] = 0;
					["t"] = "PlaneEnemy";
				};
				[2] = {
					["count"] = 0;
					["t"] = "DinoEnemy";
				};
			};
			["GroundRatEnemy"] = 0;
			["DinoEnemy"] = 0;
		};
		[11] = {
			["time"] = 15;
			["GullAngryEnemy"] = 1;
			["BalloonAngryEnemy"] = 3;
			["BalloonEnemy"] = 3;
			["GullZombieEnemy"] = 2;
			["DinoAngryEnemy"] = 2;
			["DinoEnemy"] = 3;
			["enemies"] = {
				[3] = {
					["count"] = 2;
					["t"] = "GullAngryEnemy";
				};
				[5] = {
					["count"] = 3;
					["t"] = "BalloonAngryEnemy";
				};
				[2] = {
					["count"] = 2;
					["t"] = "DinoAngryEnemy";
				};
				[7] = {
					["count"] = 3;
					["t"] = "BalloonEnemy";
				};
				[6] = {
					["t"] = "GullEnemy";
					["count"] = 2;
				};
				[1] = {
					["count"] = 2;
					["t"] = "DinoEnemy";
				};
				[4] = {
					["count"] = 2;
					["t"] = "GullZombieEnemy";
				};
				[8] = {
					["count"] = 1;
					["t"] = "BalloonZombieEnemy";
				};
			};
			["BalloonZombieEnemy"] = 1;
		};
		[1] = {
			["PlaneAngryEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["count"] = 5;
					["t"] = "GullAngryEnemy";
				};
				[2] = {
					["t"] = "PlaneAngryEnemy";
					["count"] = 0;
				};
			};
			["time"] = 8;
			["GullAngryEnemy"] = 5;
		};
		[9] = {
			["GroundRatEnemy"] = 10;
			["GroundEnemy"] = 10;
			["enemies"] = {
				[2] = {
					["count"] = 10;
					["t"] = "GroundRatEnemy";
				};
				[1] = {
					["count"] = 10;
					["t"] = "GroundEnemy";
				};
			};
			["time"] = 5;
		};
		[12] = {
			["time"] = 20;
			["enemies"] = {
			};
		};
		[10] = {
			["DinoAngryEnemy"] = 0;
			["time"] = 10;
			["enemies"] = {
				[1] = {
					["t"] = "DinoAngryEnemy";
					["count"] = 0;
				};
			};
		};
		[2] = {
			["GroundEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "GroundEnemy";
				};
				[1] = {
					["t"] = "PlaneAngryEnemy";
					["count"] = 0;
				};
			};
			["PlaneAngryEnemy"] = 0;
			["time"] = 8;
		};
		[4] = {
			["enemies"] = {
			};
			["time"] = 10;
		};
		[6] = {
			["DinoEnemy"] = 0;
			["time"] = 20;
			["enemies"] = {
				[2] = {
					["t"] = "DinoEnemy";
					["count"] = 0;
				};
				[1] = {
					["t"] = "GullEnemy";
					["count"] = 0;
				};
			};
			["GullEnemy"] = 0;
		};
		[7] = {
			["enemies"] = {
				[1] = {
					["t"] = "DinoEnemy";
					["count"] = 5;
				};
				[2] = {
					["count"] = 5;
					["t"] = "BalloonEnemy";
				};
			};
			["BalloonEnemy"] = 5;
			["DinoEnemy"] = 5;
			["time"] = 7;
		};
		[3] = {
			["time"] = 7;
			["GullEnemy"] = 3;
			["GullZombieEnemy"] = 5;
			["GullAngryEnemy"] = 5;
			["BalloonZombieEnemy"] = 0;
			["enemies"] = {
				[4] = {
					["count"] = 5;
					["t"] = "GullEnemy";
				};
				[3] = {
					["count"] = 5;
					["t"] = "GullAngryEnemy";
				};
				[2] = {
					["t"] = "GullZombieEnemy";
					["count"] = 5;
				};
				[1] = {
					["t"] = "BalloonZombieEnemy";
					["count"] = 0;
				};
			};
		};
	};
	["filename"] = "4_2";
	["money"] = 2346;
	["next_level"] = "level_data_4_3";
	["rooms"] = {
		["RoomHeal"] = false;
		["RoomHeal4"] = false;
		["RoomFreeze3"] = true;
		["RoomRentable5"] = false;
		["RoomShooter"] = false;
		["RoomMine2"] = false;
		["RoomHeal2"] = false;
		["RoomRentable2"] = false;
		["RoomFreeze2"] = false;
		["FreezeOneShot"] = true;
		["RoomRentable"] = true;
		["RoomShooter4"] = false;
		["RoomMine3"] = false;
		["RoomMine4"] = false;
		["RoomShooter2"] = false;
		["RoomMine5"] = false;
		["BulletHaloOneShot4"] = false;
		["RoomShooter5"] = false;
		["RoomRentable3"] = false;
		["RoomFreeze5"] = false;
		["RoomFreeze4"] = false;
		["BulletHaloOneShot"] = true;
		["RoomHeal5"] = false;
		["RoomShooter3"] = false;
		["RoomMine"] = false;
		["RoomFreeze"] = false;
		["RoomHeal3"] = true;
		["BulletHaloOneShot3"] = false;
		["BulletHaloOneShot2"] = false;
		["RoomRentable4"] = false;
	};
	["name"] = "Night Time is the wrong time";
}
return obj1
