-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["money"] = 2091;
	["next_level"] = "level_data_3_4";
	["filename"] = "3_3";
	["rooms"] = {
		["BulletHaloOneShot2"] = false;
		["RoomRentable"] = true;
		["RoomFreeze3"] = false;
		["RoomHeal"] = false;
		["RoomFreeze5"] = false;
		["RoomRentable3"] = true;
		["RoomShooter4"] = false;
		["RoomShooter3"] = false;
		["RoomHeal5"] = false;
		["RoomRentable4"] = false;
		["RoomShooter"] = false;
		["BulletHaloOneShot3"] = false;
		["RoomHeal4"] = false;
		["RoomMine3"] = false;
		["RoomFreeze2"] = false;
		["FreezeOneShot"] = false;
		["BulletHaloOneShot"] = false;
		["RoomRentable2"] = true;
		["RoomShooter2"] = false;
		["RoomFreeze"] = true;
		["RoomMine"] = false;
		["RoomShooter5"] = false;
		["RoomRentable5"] = false;
		["RoomMine2"] = false;
		["RoomHeal2"] = false;
		["BulletHaloOneShot4"] = false;
		["RoomMine4"] = false;
		["RoomFreeze4"] = false;
		["RoomHeal3"] = true;
		["RoomMine5"] = false;
	};
	["waves"] = {
		[11] = {
			["enemies"] = {
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 0;
				};
			};
			["time"] = 10;
			["GullAngryEnemy"] = 0;
		};
		[10] = {
			["GroundMountainEnemy"] = 5;
			["enemies"] = {
				[4] = {
					["t"] = "PlaneEnemy";
					["count"] = 0;
				};
				[2] = {
					["count"] = 0;
					["t"] = "PlaneEnemy";
				};
				[1] = {
					["count"] = 5;
					["t"] = "DinoEnemy";
				};
				[6] = {
					["t"] = "GroundMountainEnemy";
					["count"] = 5;
				};
				[3] = {
					["t"] = "GullAngryEnemy";
					["count"] = 5;
				};
				[5] = {
					["t"] = "GullEnemy";
					["count"] = 5;
				};
			};
			["time"] = 10;
			["GullAngryEnemy"] = 5;
			["PlaneEnemy"] = 0;
		};
		[14] = {
			["time"] = 10;
			["GroundMountainEnemy"] = 15;
			["enemies"] = {
				[2] = {
					["count"] = 5;
					["t"] = "PlaneEnemy";
				};
				[4] = {
					["t"] = "GullAngryEnemy";
					["count"] = 0;
				};
				[1] = {
					["count"] = 15;
					["t"] = "GroundMountainEnemy";
				};
				[3] = {
					["t"] = "PlaneAngryEnemy";
					["count"] = 5;
				};
			};
			["GullAngryEnemy"] = 0;
			["PlaneAngryEnemy"] = 5;
		};
		[4] = {
			["time"] = 10;
			["enemies"] = {
				[2] = {
					["t"] = "GullZombieEnemy";
					["count"] = 2;
				};
				[1] = {
					["count"] = 10;
					["t"] = "GullAngryEnemy";
				};
			};
			["GullZombieEnemy"] = 2;
		};
		[7] = {
			["BalloonAngryEnemy"] = 0;
			["time"] = 30;
			["enemies"] = {
				[2] = {
					["t"] = "GullZombieEnemy";
					["count"] = 0;
				};
				[1] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 0;
				};
			};
			["GullZombieEnemy"] = 0;
		};
		[6] = {
			["GullZombieEnemy"] = 5;
			["PlaneEnemy"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "PlaneEnemy";
					["count"] = 5;
				};
				[4] = {
					["count"] = 10;
					["t"] = "BalloonAngryEnemy";
				};
				[5] = {
					["t"] = "GullZombieEnemy";
					["count"] = 5;
				};
				[3] = {
					["count"] = 0;
					["t"] = "GullEnemy";
				};
				[2] = {
					["t"] = "GullEnemy";
					["count"] = 0;
				};
			};
			["BalloonAngryEnemy"] = 10;
			["GullEnemy"] = 0;
			["time"] = 15;
		};
		[1] = {
			["GullZombieEnemy"] = 0;
			["GullAngryEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["t"] = "GullZombieEnemy";
					["count"] = 0;
				};
				[2] = {
					["t"] = "GullAngryEnemy";
					["count"] = 0;
				};
				[3] = {
					["t"] = "PlaneEnemy";
					["count"] = 0;
				};
			};
			["time"] = 5;
			["PlaneEnemy"] = 0;
		};
		[9] = {
			["GullAngryEnemy"] = 0;
			["PlaneEnemy"] = 0;
			["time"] = 10;
			["DinoEnemy"] = 0;
			["enemies"] = {
				[3] = {
					["count"] = 0;
					["t"] = "GullAngryEnemy";
				};
				[2] = {
					["t"] = "DinoEnemy";
					["count"] = 0;
				};
				[1] = {
					["count"] = 0;
					["t"] = "PlaneEnemy";
				};
			};
		};
		[12] = {
			["GullEnemy"] = 10;
			["time"] = 30;
			["GullZombieEnemy"] = 5;
			["GullAngryEnemy"] = 9;
			["BalloonAngryEnemy"] = 10;
			["PlaneAngryEnemy"] = 5;
			["enemies"] = {
				[4] = {
					["count"] = 10;
					["t"] = "GullEnemy";
				};
				[2] = {
					["count"] = 9;
					["t"] = "GullAngryEnemy";
				};
				[1] = {
					["count"] = 5;
					["t"] = "PlaneAngryEnemy";
				};
				[3] = {
					["t"] = "GullZombieEnemy";
					["count"] = 5;
				};
				[5] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 10;
				};
			};
		};
		[3] = {
			["time"] = 10;
			["enemies"] = {
			};
		};
		[2] = {
			["enemies"] = {
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 5;
				};
				[2] = {
					["t"] = "GullEnemy";
					["count"] = 10;
				};
			};
			["GullAngryEnemy"] = 5;
			["GullEnemy"] = 10;
			["time"] = 5;
		};
		[8] = {
			["time"] = 15;
			["DinoEnemy"] = 10;
			["enemies"] = {
				[1] = {
					["count"] = 10;
					["t"] = "DinoEnemy";
				};
			};
		};
		[13] = {
			["enemies"] = {
			};
			["time"] = 10;
		};
		[5] = {
			["GullEnemy"] = 0;
			["GroundMountainEnemy"] = 0;
			["time"] = 20;
			["DinoEnemy"] = 0;
			["enemies"] = {
				[3] = {
					["t"] = "DinoEnemy";
					["count"] = 0;
				};
				[1] = {
					["count"] = 0;
					["t"] = "GroundMountainEnemy";
				};
				[2] = {
					["count"] = 0;
					["t"] = "GullEnemy";
				};
			};
		};
	};
	["name"] = "Strumming on the old Dino";
}
return obj1
