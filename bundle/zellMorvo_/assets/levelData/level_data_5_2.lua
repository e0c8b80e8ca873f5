-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["money"] = 4132;
	["name"] = "Interplanetary Disorder";
	["filename"] = "5_2";
	["waves"] = {
		[6] = {
			["enemies"] = {
				[1] = {
					["t"] = "DinoZombieEnemy";
					["count"] = 0;
				};
			};
			["time"] = 15;
			["DinoZombieEnemy"] = 0;
		};
		[11] = {
			["enemies"] = {
				[1] = {
					["count"] = 4;
					["t"] = "DinoZombieEnemy";
				};
			};
			["time"] = 5;
			["DinoZombieEnemy"] = 4;
		};
		[1] = {
			["enemies"] = {
				[3] = {
					["t"] = "BalloonEnemy";
					["count"] = 0;
				};
				[2] = {
					["count"] = 0;
					["t"] = "GroundMarsEnemy";
				};
				[1] = {
					["t"] = "AlienEnemy";
					["count"] = 0;
				};
			};
			["BalloonEnemy"] = 0;
			["time"] = 5;
			["GroundMarsEnemy"] = 0;
			["AlienEnemy"] = 0;
		};
		[9] = {
			["AlienEnemy"] = 1;
			["enemies"] = {
				[3] = {
					["count"] = 1;
					["t"] = "AlienEnemy";
				};
				[1] = {
					["t"] = "GroundMarsEnemy";
					["count"] = 4;
				};
				[2] = {
					["t"] = "GroundRatGreenEnemy";
					["count"] = 5;
				};
			};
			["time"] = 10;
			["GroundMarsEnemy"] = 4;
		};
		[8] = {
			["time"] = 20;
			["GroundMarsEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["t"] = "GroundMarsEnemy";
					["count"] = 0;
				};
				[1] = {
					["count"] = 0;
					["t"] = "AlienEnemy";
				};
			};
			["AlienEnemy"] = 0;
		};
		[3] = {
			["time"] = 20;
			["BalloonEnemy"] = 5;
			["BalloonZombieEnemy"] = 5;
			["enemies"] = {
				[2] = {
					["count"] = 5;
					["t"] = "BalloonZombieEnemy";
				};
				[3] = {
					["count"] = 5;
					["t"] = "BalloonEnemy";
				};
				[1] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 5;
				};
			};
			["BalloonAngryEnemy"] = 5;
		};
		[10] = {
			["time"] = 10;
			["enemies"] = {
			};
		};
		[5] = {
			["DinoZombieEnemy"] = 0;
			["GroundRatGreenEnemy"] = 5;
			["time"] = 19;
			["GullAngryEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 0;
				};
				[2] = {
					["count"] = 5;
					["t"] = "GroundRatGreenEnemy";
				};
				[3] = {
					["t"] = "DinoZombieEnemy";
					["count"] = 0;
				};
				[4] = {
					["t"] = "BeeZombieEnemy";
					["count"] = 1;
				};
			};
		};
		[4] = {
			["MechanicZombieEnemy"] = 1;
			["enemies"] = {
				[1] = {
					["count"] = 1;
					["t"] = "MechanicZombieEnemy";
				};
			};
			["time"] = 20;
		};
		[2] = {
			["AlienEnemy"] = 4;
			["enemies"] = {
				[1] = {
					["count"] = 2;
					["t"] = "AlienEnemy";
				};
			};
			["time"] = 10;
		};
		[7] = {
			["GullAngryEnemy"] = 5;
			["GroundMarsEnemy"] = 5;
			["GullZombieEnemy"] = 7;
			["enemies"] = {
				[4] = {
					["count"] = 5;
					["t"] = "GullEnemy";
				};
				[2] = {
					["t"] = "GroundMarsEnemy";
					["count"] = 5;
				};
				[1] = {
					["t"] = "GullZombieEnemy";
					["count"] = 5;
				};
				[3] = {
					["t"] = "GullAngryEnemy";
					["count"] = 5;
				};
			};
			["GullEnemy"] = 10;
			["time"] = 20;
		};
	};
	["rooms"] = {
		["RoomRentable"] = true;
		["RoomFreeze2"] = false;
		["RoomHeal3"] = false;
		["RoomShooter2"] = false;
		["RoomShooter"] = false;
		["RoomRentable4"] = false;
		["BulletHaloOneShot"] = false;
		["RoomMine2"] = false;
		["RoomMine4"] = false;
		["RoomRentable2"] = false;
		["RoomShooter4"] = false;
		["RoomRentable5"] = true;
		["RoomShooter3"] = false;
		["RoomHeal"] = false;
		["RoomHeal2"] = false;
		["RoomFreeze4"] = false;
		["RoomFreeze3"] = false;
		["RoomFreeze"] = false;
		["RoomHeal5"] = true;
		["RoomFreeze5"] = false;
		["RoomMine"] = false;
		["RoomShooter5"] = false;
		["RoomRentable3"] = false;
		["BulletHaloOneShot4"] = false;
		["BulletHaloOneShot2"] = true;
		["RoomMine5"] = false;
		["FreezeOneShot"] = false;
		["BulletHaloOneShot3"] = true;
		["RoomMine3"] = false;
		["RoomHeal4"] = false;
	};
	['next_level'] = 'level_data_5_3';
}
return obj1
