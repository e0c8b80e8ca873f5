-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["rooms"] = {
		["RoomFreeze3"] = false;
		["RoomMine4"] = false;
		["RoomHeal"] = false;
		["RoomFreeze5"] = false;
		["RoomRentable3"] = false;
		["RoomRentable"] = false;
		["RoomFreeze4"] = false;
		["RoomShooter3"] = false;
		["BulletHaloOneShot2"] = false;
		["RoomRentable4"] = true;
		["RoomMine3"] = false;
		["RoomShooter4"] = true;
		["RoomHeal2"] = false;
		["RoomHeal5"] = false;
		["RoomMine5"] = false;
		["FreezeOneShot"] = false;
		["BulletHaloOneShot4"] = false;
		["BulletHaloOneShot"] = false;
		["RoomShooter"] = false;
		["RoomMine2"] = false;
		["RoomFreeze2"] = true;
		["RoomShooter5"] = false;
		["RoomFreeze"] = false;
		["RoomRentable5"] = false;
		["RoomMine"] = false;
		["RoomRentable2"] = false;
		["RoomHeal3"] = true;
		["RoomHeal4"] = false;
		["RoomShooter2"] = false;
		["BulletHaloOneShot3"] = false;
	};
	["name"] = "Sunday Night Fever";
	["filename"] = "4_1";
	["money"] = 3010;
	["waves"] = {
		[1] = {
			["time"] = 5;
			["MechanicEnemy"] = 0;
			["CloudAngryEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["t"] = "MechanicEnemy";
					["count"] = 0;
				};
				[2] = {
					["count"] = 0;
					["t"] = "CloudAngryEnemy";
				};
			};
		};
		[2] = {
			["enemies"] = {
				[1] = {
					["count"] = 4;
					["t"] = "MechanicEnemy";
				};
			};
			["time"] = 5;
		};
		[8] = {
			["PlaneEnemy"] = 5;
			["GroundRatEnemy"] = 10;
			["time"] = 10;
			["DinoZombieEnemy"] = 0;
			["enemies"] = {
				[3] = {
					["t"] = "DinoAngryEnemy";
					["count"] = 5;
				};
				[2] = {
					["t"] = "PlaneEnemy";
					["count"] = 5;
				};
				[1] = {
					["t"] = "DinoZombieEnemy";
					["count"] = 0;
				};
				[4] = {
					["count"] = 5;
					["t"] = "PlaneAngryEnemy";
				};
				[5] = {
					["t"] = "GroundRatEnemy";
					["count"] = 10;
				};
			};
		};
		[6] = {
			["enemies"] = {
				[1] = {
					["count"] = 2;
					["t"] = "FlyZombieEnemy";
				};
				[2] = {
					["t"] = "GullAngryEnemy";
					["count"] = 10;
				};
				[4] = {
					["count"] = 6;
					["t"] = "GroundRatEnemy";
				};
				[3] = {
					["count"] = 10;
					["t"] = "GullZombieEnemy";
				};
			};
			["time"] = 15;
			["FlyZombieEnemy"] = 1;
			["GullAngryEnemy"] = 10;
			["GroundRatEnemy"] = 6;
			["GullZombieEnemy"] = 12;
		};
		[4] = {
			["enemies"] = {
				[1] = {
					["t"] = "MechanicEnemy";
					["count"] = 4;
				};
				[2] = {
					["count"] = 4;
					["t"] = "CloudAngryEnemy";
				};
			};
			["time"] = 10;
			["CloudAngryEnemy"] = 4;
		};
		[9] = {
			["time"] = 10;
			["GullZombieEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["t"] = "GullZombieEnemy";
					["count"] = 0;
				};
			};
		};
		[3] = {
			["DinoAngryEnemy"] = 10;
			["enemies"] = {
				[3] = {
					["t"] = "GroundRatEnemy";
					["count"] = 0;
				};
				[2] = {
					["t"] = "DinoAngryEnemy";
					["count"] = 0;
				};
				[1] = {
					["count"] = 0;
					["t"] = "GullZombieEnemy";
				};
			};
			["GroundRatEnemy"] = 0;
			["GullZombieEnemy"] = 0;
			["time"] = 10;
		};
		[5] = {
			["GroundRatEnemy"] = 0;
			["time"] = 10;
			["DinoZombieEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "DinoZombieEnemy";
				};
				[1] = {
					["count"] = 0;
					["t"] = "GroundRatEnemy";
				};
			};
		};
		[10] = {
			["GroundRatEnemy"] = 5;
			["DinoZombieEnemy"] = 3;
			["FlyZombieEnemy"] = 4;
			["CloudAngryEnemy"] = 2;
			["enemies"] = {
				[3] = {
					["count"] = 3;
					["t"] = "DinoZombieEnemy";
				};
				[1] = {
					["t"] = "CloudAngryEnemy";
					["count"] = 2;
				};
				[5] = {
					["count"] = 4;
					["t"] = "GullAngryEnemy";
				};
				[4] = {
					["count"] = 5;
					["t"] = "GroundRatEnemy";
				};
				[2] = {
					["count"] = 4;
					["t"] = "FlyZombieEnemy";
				};
				[6] = {
					["count"] = 4;
					["t"] = "GullZombieEnemy";
				};
			};
			["time"] = 20;
			["GullAngryEnemy"] = 4;
		};
		[7] = {
			["time"] = 5;
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "DinoZombieEnemy";
				};
			};
			["DinoZombieEnemy"] = 2;
		};
	};
	["next_level"] = "level_data_4_2";
	["bpm"] = 451;
}
return obj1
