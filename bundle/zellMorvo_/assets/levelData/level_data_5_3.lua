-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["money"] = 2346;
	["name"] = "It's life, Jim";
	["rooms"] = {
		["BulletHaloOneShot2"] = false;
		["RoomHeal3"] = false;
		["RoomRentable3"] = false;
		["RoomMine3"] = false;
		["RoomHeal2"] = false;
		["RoomMine"] = false;
		["RoomShooter5"] = true;
		["RoomFreeze4"] = true;
		["RoomRentable2"] = false;
		["RoomFreeze2"] = false;
		["RoomRentable5"] = false;
		["RoomFreeze5"] = false;
		["RoomShooter4"] = false;
		["RoomRentable"] = true;
		["RoomMine2"] = false;
		["RoomShooter"] = false;
		["BulletHaloOneShot3"] = false;
		["RoomShooter2"] = false;
		["RoomHeal5"] = false;
		["FreezeOneShot"] = true;
		["BulletHaloOneShot"] = false;
		["RoomMine5"] = false;
		["BulletHaloOneShot4"] = false;
		["RoomShooter3"] = false;
		["RoomHeal"] = false;
		["RoomRentable4"] = false;
		["RoomMine4"] = true;
		["RoomFreeze"] = false;
		["RoomFreeze3"] = false;
		["RoomHeal4"] = false;
	};
	["waves"] = {
		[2] = {
			["time"] = 10;
			["GroundMarsEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["t"] = "UfoEnemy";
					["count"] = 1;
				};
				[1] = {
					["count"] = 0;
					["t"] = "GroundMarsEnemy";
				};
			};
			["UfoEnemy"] = 1;
		};
		[9] = {
			["DinoAngryEnemy"] = 2;
			["enemies"] = {
				[5] = {
					["count"] = 0;
					["t"] = "GroundRatGreenEnemy";
				};
				[1] = {
					["t"] = "DinoAngryEnemy";
					["count"] = 2;
				};
				[3] = {
					["count"] = 2;
					["t"] = "UfoEnemy";
				};
				[2] = {
					["t"] = "GullZombieEnemy";
					["count"] = 5;
				};
				[4] = {
					["count"] = 0;
					["t"] = "GroundMarsEnemy";
				};
			};
			["time"] = 20;
			["GullZombieEnemy"] = 5;
			["GroundMarsEnemy"] = 0;
			["UfoEnemy"] = 0;
			["GroundRatGreenEnemy"] = 1;
		};
		[7] = {
			["time"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "GroundMarsEnemy";
					["count"] = 5;
				};
			};
		};
		[5] = {
			["GroundRatGreenEnemy"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "GroundRatGreenEnemy";
					["count"] = 5;
				};
				[2] = {
					["t"] = "DinoAngryEnemy";
					["count"] = 0;
				};
			};
			["time"] = 10;
		};
		[6] = {
			["time"] = 5;
			["enemies"] = {
				[1] = {
					["count"] = 2;
					["t"] = "MechanicZombieEnemy";
				};
			};
			["MechanicZombieEnemy"] = 2;
		};
		[8] = {
			["time"] = 5;
			["AlienEnemy"] = 2;
			["enemies"] = {
				[1] = {
					["t"] = "AlienEnemy";
					["count"] = 2;
				};
			};
		};
		[10] = {
			["enemies"] = {
			};
			["time"] = 10;
		};
		[12] = {
			["enemies"] = {
				[3] = {
					["count"] = 0;
					["t"] = "DinoAngryEnemy";
				};
				[1] = {
					["t"] = "AlienEnemy";
					["count"] = 5;
				};
				[2] = {
					["t"] = "UfoAngryEnemy";
					["count"] = 2;
				};
			};
			["time"] = 20;
			["AlienEnemy"] = 10;
			["DinoAngryEnemy"] = 0;
			["UfoAngryEnemy"] = 2;
		};
		[3] = {
			["GullZombieEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "AlienEnemy";
				};
				[3] = {
					["t"] = "DinoAngryEnemy";
					["count"] = 0;
				};
				[1] = {
					["t"] = "GullZombieEnemy";
					["count"] = 0;
				};
			};
			["time"] = 5;
			["DinoAngryEnemy"] = 0;
		};
		[1] = {
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "GullZombieEnemy";
				};
			};
			["GullZombieEnemy"] = 0;
			["time"] = 5;
		};
		[11] = {
			["DinoAngryEnemy"] = 3;
			["enemies"] = {
				[1] = {
					["count"] = 5;
					["t"] = "DinoAngryEnemy";
				};
			};
			["time"] = 8;
		};
		[4] = {
			["time"] = 12;
			["enemies"] = {
				[1] = {
					["t"] = "UfoEnemy";
					["count"] = 4;
				};
			};
		};
	};
	["filename"] = "5_3";
	["next_level"] = "level_data_5_4";
}
return obj1
