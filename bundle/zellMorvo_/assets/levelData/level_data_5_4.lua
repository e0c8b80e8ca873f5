-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["next_level"] = "level_data_5_5";
	["rooms"] = {
		["RoomHeal5"] = false;
		["BulletHaloOneShot2"] = true;
		["FreezeOneShot"] = true;
		["RoomHeal4"] = false;
		["RoomShooter4"] = false;
		["RoomFreeze3"] = false;
		["RoomFreeze5"] = false;
		["RoomHeal"] = false;
		["RoomRentable3"] = false;
		["RoomHeal3"] = false;
		["RoomRentable"] = false;
		["RoomShooter2"] = false;
		["RoomShooter3"] = false;
		["RoomRentable5"] = true;
		["RoomRentable2"] = false;
		["RoomShooter5"] = false;
		["RoomFreeze4"] = false;
		["RoomFreeze2"] = false;
		["RoomMine"] = false;
		["BulletHaloOneShot3"] = true;
		["RoomMine5"] = false;
		["BulletHaloOneShot"] = true;
		["RoomHeal2"] = false;
		["RoomShooter"] = false;
		["RoomFreeze"] = false;
		["RoomMine4"] = false;
		["RoomMine2"] = false;
		["BulletHaloOneShot4"] = true;
		["RoomMine3"] = false;
		["RoomRentable4"] = false;
	};
	["filename"] = "5_4";
	["name"] = "By the moons of phobos";
	["money"] = 5510;
	["waves"] = {
		[5] = {
			["time"] = 5;
			["enemies"] = {
			};
		};
		[6] = {
			["UfoZombieEnemy"] = 1;
			["enemies"] = {
				[2] = {
					["count"] = 1;
					["t"] = "UfoZombieEnemy";
				};
				[5] = {
					["t"] = "UfoEnemy";
					["count"] = 1;
				};
				[1] = {
					["t"] = "CloudAngryEnemy";
					["count"] = 1;
				};
				[4] = {
					["t"] = "CloudEnemy";
					["count"] = 1;
				};
				[3] = {
					["count"] = 1;
					["t"] = "UfoAngryEnemy";
				};
			};
			["CloudEnemy"] = 4;
			["time"] = 25;
			["UfoAngryEnemy"] = 1;
		};
		[8] = {
			["enemies"] = {
				[3] = {
					["t"] = "GullAngryEnemy";
					["count"] = 0;
				};
				[1] = {
					["count"] = 0;
					["t"] = "DinoAngryEnemy";
				};
				[2] = {
					["count"] = 4;
					["t"] = "AlienEnemy";
				};
			};
			["AlienEnemy"] = 4;
			["GullAngryEnemy"] = 0;
			["time"] = 20;
		};
		[1] = {
			["UfoAngryEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "UfoAngryEnemy";
				};
			};
			["time"] = 2;
		};
		[7] = {
			["time"] = 10;
			["enemies"] = {
			};
		};
		[4] = {
			["GroundMountainEnemy"] = 0;
			["DinoZombieEnemy"] = 2;
			["time"] = 26;
			["DinoAngryEnemy"] = 2;
			["enemies"] = {
				[8] = {
					["t"] = "UfoEnemy";
					["count"] = 0;
				};
				[2] = {
					["count"] = 2;
					["t"] = "GullZombieEnemy";
				};
				[5] = {
					["t"] = "GullAngryEnemy";
					["count"] = 2;
				};
				[1] = {
					["t"] = "DinoZombieEnemy";
					["count"] = 2;
				};
				[6] = {
					["count"] = 2;
					["t"] = "GullEnemy";
				};
				[7] = {
					["count"] = 0;
					["t"] = "GroundMountainEnemy";
				};
				[3] = {
					["t"] = "DinoEnemy";
					["count"] = 2;
				};
				[4] = {
					["t"] = "DinoAngryEnemy";
					["count"] = 2;
				};
			};
			["UfoEnemy"] = 0;
			["GullZombieEnemy"] = 5;
			["DinoEnemy"] = 2;
			["GullAngryEnemy"] = 2;
		};
		[2] = {
			["GroundMountainEnemy"] = 3;
			["time"] = 20;
			["enemies"] = {
				[7] = {
					["t"] = "GroundMountainEnemy";
					["count"] = 3;
				};
				[6] = {
					["t"] = "GroundRatGreenEnemy";
					["count"] = 3;
				};
				[5] = {
					["count"] = 3;
					["t"] = "GroundMarsEnemy";
				};
				[1] = {
					["t"] = "UfoAngryEnemy";
					["count"] = 6;
				};
				[4] = {
					["count"] = 3;
					["t"] = "GroundEnemy";
				};
				[3] = {
					["t"] = "GroundRatEnemy";
					["count"] = 3;
				};
				[2] = {
					["count"] = 7;
					["t"] = "UfoZombieEnemy";
				};
			};
			["UfoZombieEnemy"] = 7;
			["GroundRatGreenEnemy"] = 3;
			["GroundMarsEnemy"] = 8;
			["GroundEnemy"] = 3;
			["UfoAngryEnemy"] = 6;
			["GroundRatEnemy"] = 0;
		};
		[3] = {
			["UfoAngryEnemy"] = 0;
			["time"] = 10;
			["enemies"] = {
				[1] = {
					["t"] = "UfoAngryEnemy";
					["count"] = 0;
				};
			};
		};
	};
}
return obj1
