-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["rooms"] = {
		["RoomRentable2"] = false;
		["RoomFreeze2"] = false;
		["RoomShooter3"] = false;
		["RoomFreeze5"] = false;
		["BulletHaloOneShot2"] = false;
		["RoomFreeze"] = false;
		["RoomHeal"] = false;
		["RoomMine4"] = false;
		["FreezeOneShot"] = false;
		["RoomHeal5"] = true;
		["BulletHaloOneShot4"] = false;
		["RoomShooter5"] = false;
		["RoomRentable"] = false;
		["RoomHeal4"] = false;
		["RoomRentable4"] = false;
		["RoomMine5"] = false;
		["BulletHaloOneShot"] = false;
		["RoomRentable5"] = true;
		["RoomShooter2"] = false;
		["RoomShooter4"] = true;
		["RoomShooter"] = false;
		["RoomFreeze3"] = false;
		["BulletHaloOneShot3"] = true;
		["RoomMine"] = false;
		["RoomMine3"] = false;
		["RoomMine2"] = false;
		["RoomRentable3"] = false;
		["RoomHeal2"] = false;
		["RoomFreeze4"] = true;
		["RoomHeal3"] = false;
	};
	["name"] = "Get yourself to Mars";
	["filename"] = "5_1";
	["next_level"] = "";
	["waves"] = {
		[11] = {
			["time"] = 9;
			["enemies"] = {
			};
		};
		[3] = {
			["GullEnemy"] = 0;
			["time"] = 10;
			["GroundMarsEnemy"] = 3;
			["AlienEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["t"] = "GullEnemy";
					["count"] = 0;
				};
				[3] = {
					["t"] = "AlienEnemy";
					["count"] = 0;
				};
				[2] = {
					["count"] = 0;
					["t"] = "GroundMarsEnemy";
				};
			};
		};
		[5] = {
			["GullEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["t"] = "GullEnemy";
					["count"] = 0;
				};
			};
			["time"] = 10;
		};
		[9] = {
			["time"] = 20;
			["enemies"] = {
				[2] = {
					["t"] = "GullAngryEnemy";
					["count"] = 0;
				};
				[1] = {
					["t"] = "AlienEnemy";
					["count"] = 0;
				};
			};
			["AlienEnemy"] = 0;
			["GullAngryEnemy"] = 0;
		};
		[8] = {
			["AlienEnemy"] = 0;
			["GullZombieEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "GullAngryEnemy";
				};
				[3] = {
					["count"] = 0;
					["t"] = "AlienEnemy";
				};
				[1] = {
					["count"] = 0;
					["t"] = "GullZombieEnemy";
				};
			};
			["time"] = 5;
			["GullAngryEnemy"] = 5;
		};
		[14] = {
			["AlienEnemy"] = 10;
			["time"] = 30;
			["GroundRatGreenEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["t"] = "GroundRatGreenEnemy";
					["count"] = 0;
				};
				[1] = {
					["t"] = "AlienEnemy";
					["count"] = 10;
				};
			};
		};
		[7] = {
			["GroundRatGreenEnemy"] = 0;
			["GullZombieEnemy"] = 5;
			["time"] = 10;
			["GullEnemy"] = 15;
			["enemies"] = {
				[2] = {
					["t"] = "GroundRatGreenEnemy";
					["count"] = 0;
				};
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 5;
				};
				[4] = {
					["count"] = 5;
					["t"] = "GullEnemy";
				};
				[3] = {
					["t"] = "GullZombieEnemy";
					["count"] = 5;
				};
			};
			["GullAngryEnemy"] = 5;
		};
		[6] = {
			["GroundRatGreenEnemy"] = 5;
			["time"] = 10;
			["enemies"] = {
				[2] = {
					["count"] = 3;
					["t"] = "DinoZombieEnemy";
				};
				[1] = {
					["t"] = "GroundMarsEnemy";
					["count"] = 5;
				};
				[3] = {
					["t"] = "GroundRatGreenEnemy";
					["count"] = 5;
				};
			};
			["DinoZombieEnemy"] = 3;
			["GroundMarsEnemy"] = 5;
		};
		[10] = {
			["GroundRatGreenEnemy"] = 0;
			["time"] = 5;
			["AlienEnemy"] = 1;
			["enemies"] = {
				[1] = {
					["t"] = "AlienEnemy";
					["count"] = 1;
				};
				[2] = {
					["t"] = "GroundRatGreenEnemy";
					["count"] = 0;
				};
			};
		};
		[2] = {
			["time"] = 10;
			["enemies"] = {
				[1] = {
					["count"] = 2;
					["t"] = "AlienEnemy";
				};
			};
			["AlienEnemy"] = 2;
		};
		[13] = {
			["GullAngryEnemy"] = 5;
			["time"] = 15;
			["enemies"] = {
				[2] = {
					["count"] = 5;
					["t"] = "GullZombieEnemy";
				};
				[1] = {
					["t"] = "DinoZombieEnemy";
					["count"] = 0;
				};
				[3] = {
					["count"] = 5;
					["t"] = "GullAngryEnemy";
				};
				[4] = {
					["t"] = "AlienEnemy";
					["count"] = 0;
				};
			};
			["DinoZombieEnemy"] = 0;
			["AlienEnemy"] = 0;
			["GullZombieEnemy"] = 5;
		};
		[12] = {
			["enemies"] = {
				[1] = {
					["t"] = "AlienEnemy";
					["count"] = 2;
				};
			};
			["AlienEnemy"] = 2;
			["time"] = 5;
		};
		[4] = {
			["GullAngryEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["count"] = 2;
					["t"] = "AlienEnemy";
				};
				[1] = {
					["count"] = 0;
					["t"] = "GullAngryEnemy";
				};
			};
			["AlienEnemy"] = 2;
			["time"] = 10;
		};
		[1] = {
			["DinoZombieEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "AlienEnemy";
				};
				[3] = {
					["t"] = "DinoZombieEnemy";
					["count"] = 0;
				};
				[1] = {
					["count"] = 0;
					["t"] = "GullAngryEnemy";
				};
			};
			["GullAngryEnemy"] = 1;
			["AlienEnemy"] = 0;
			["time"] = 5;
		};
	};
	["money"] = 2346;
	['next_level'] = 'level_data_5_2';
}
return obj1
