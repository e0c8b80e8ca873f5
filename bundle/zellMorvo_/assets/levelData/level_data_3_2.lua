-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["rooms"] = {
		["RoomHeal3"] = false;
		["RoomRentable2"] = false;
		["RoomShooter3"] = true;
		["RoomShooter2"] = false;
		["RoomFreeze5"] = false;
		["BulletHaloOneShot2"] = false;
		["RoomFreeze2"] = false;
		["RoomHeal5"] = false;
		["RoomFreeze4"] = false;
		["BulletHaloOneShot"] = false;
		["RoomHeal"] = false;
		["RoomHeal2"] = false;
		["RoomFreeze3"] = false;
		["RoomShooter"] = false;
		["RoomRentable3"] = true;
		["BulletHaloOneShot4"] = false;
		["BulletHaloOneShot3"] = false;
		["FreezeOneShot"] = false;
		["RoomRentable5"] = false;
		["RoomShooter4"] = false;
		["RoomRentable"] = false;
		["RoomMine2"] = false;
		["RoomRentable4"] = false;
		["RoomMine"] = false;
		["RoomMine5"] = false;
		["RoomHeal4"] = false;
		["RoomMine3"] = true;
		["RoomShooter5"] = false;
		["RoomFreeze"] = true;
		["RoomMine4"] = false;
	};
	["waves"] = {
		[2] = {
			["BalloonEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "BalloonEnemy";
				};
				[2] = {
					["count"] = 2;
					["t"] = "BeeEnemy";
				};
			};
			["time"] = 5;
			["BeeEnemy"] = 2;
		};
		[11] = {
			["enemies"] = {
				[1] = {
					["t"] = "YetiEnemy";
					["count"] = 0;
				};
			};
			["time"] = 10;
			["YetiEnemy"] = 0;
		};
		[5] = {
			["time"] = 10;
			["GullEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "BeeAngryEnemy";
				};
				[2] = {
					["count"] = 0;
					["t"] = "GullEnemy";
				};
			};
			["BeeAngryEnemy"] = 5;
		};
		[9] = {
			["enemies"] = {
			};
			["time"] = 10;
		};
		[6] = {
			["enemies"] = {
				[1] = {
					["count"] = 2;
					["t"] = "CloudAngryEnemy";
				};
				[4] = {
					["t"] = "YetiEnemy";
					["count"] = 3;
				};
				[3] = {
					["count"] = 2;
					["t"] = "BeeAngryEnemy";
				};
				[2] = {
					["count"] = 6;
					["t"] = "GroundMountainEnemy";
				};
			};
			["GroundMountainEnemy"] = 6;
			["CloudAngryEnemy"] = 2;
			["time"] = 10;
			["YetiEnemy"] = 3;
			["BeeAngryEnemy"] = 2;
		};
		[3] = {
			["time"] = 5;
			["enemies"] = {
			};
		};
		[1] = {
			["GullAngryEnemy"] = 0;
			["GullEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "GullEnemy";
				};
				[3] = {
					["count"] = 0;
					["t"] = "CloudAngryEnemy";
				};
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 0;
				};
			};
			["CloudAngryEnemy"] = 0;
			["time"] = 5;
		};
		[12] = {
			["time"] = 15;
			["GullAngryEnemy"] = 0;
			["YetiEnemy"] = 8;
			["enemies"] = {
				[3] = {
					["count"] = 8;
					["t"] = "YetiEnemy";
				};
				[2] = {
					["count"] = 0;
					["t"] = "GullAngryEnemy";
				};
				[1] = {
					["count"] = 0;
					["t"] = "BeeAngryEnemy";
				};
			};
			["BeeAngryEnemy"] = 0;
		};
		[4] = {
			["enemies"] = {
				[1] = {
					["count"] = 2;
					["t"] = "YetiEnemy";
				};
			};
			["time"] = 10;
			["YetiEnemy"] = 2;
		};
		[8] = {
			["enemies"] = {
				[2] = {
					["count"] = 3;
					["t"] = "PlaneEnemy";
				};
				[5] = {
					["t"] = "GroundMountainEnemy";
					["count"] = 5;
				};
				[1] = {
					["t"] = "GullZombieEnemy";
					["count"] = 5;
				};
				[4] = {
					["count"] = 5;
					["t"] = "GullEnemy";
				};
				[3] = {
					["count"] = 5;
					["t"] = "GullAngryEnemy";
				};
			};
			["time"] = 15;
			["GullAngryEnemy"] = 5;
			["GullZombieEnemy"] = 8;
			["GroundMountainEnemy"] = 5;
			["GullEnemy"] = 5;
			["PlaneEnemy"] = 3;
		};
		[10] = {
			["PlaneEnemy"] = 4;
			["time"] = 10;
			["enemies"] = {
				[1] = {
					["count"] = 5;
					["t"] = "GroundMountainEnemy";
				};
				[3] = {
					["count"] = 2;
					["t"] = "BalloonEnemy";
				};
				[4] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 5;
				};
				[2] = {
					["t"] = "PlaneEnemy";
					["count"] = 4;
				};
			};
			["GroundMountainEnemy"] = 5;
			["BalloonAngryEnemy"] = 5;
			["BalloonEnemy"] = 2;
		};
		[7] = {
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "BalloonAngryEnemy";
				};
				[1] = {
					["t"] = "GullEnemy";
					["count"] = 0;
				};
			};
			["GullEnemy"] = 0;
			["time"] = 15;
			["BalloonAngryEnemy"] = 0;
		};
	};
	["next_level"] = "level_data_3_3";
	["name"] = "Fresh Mountain Air";
	["filename"] = "3_2";
	["money"] = 2500;
}
return obj1
