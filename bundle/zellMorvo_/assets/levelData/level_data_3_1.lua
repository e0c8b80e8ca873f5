-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["next_level"] = "level_data_3_2";
	["money"] = 1887;
	["waves"] = {
		[4] = {
			["time"] = 0;
			["enemies"] = {
				[1] = {
					["t"] = "BeeEnemy";
					["count"] = 1;
				};
			};
			["BeeEnemy"] = 2;
		};
		[3] = {
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "BeeEnemy";
				};
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 0;
				};
			};
			["BeeEnemy"] = 0;
			["time"] = 5;
			["GullAngryEnemy"] = 0;
		};
		[6] = {
			["GroundMountainEnemy"] = 0;
			["BeeEnemy"] = 2;
			["GullEnemy"] = 0;
			["time"] = 10;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "GullEnemy";
				};
				[3] = {
					["t"] = "BeeEnemy";
					["count"] = 2;
				};
				[1] = {
					["count"] = 0;
					["t"] = "GroundMountainEnemy";
				};
			};
		};
		[1] = {
			["GroundMountainEnemy"] = 0;
			["time"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 0;
				};
				[2] = {
					["count"] = 0;
					["t"] = "CloudAngryEnemy";
				};
				[3] = {
					["t"] = "GroundMountainEnemy";
					["count"] = 0;
				};
			};
			["CloudAngryEnemy"] = 0;
		};
		[9] = {
			["time"] = 15;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "CloudAngryEnemy";
				};
				[1] = {
					["count"] = 0;
					["t"] = "BeeEnemy";
				};
			};
			["BeeEnemy"] = 0;
		};
		[2] = {
			["GullZombieEnemy"] = 2;
			["GullAngryEnemy"] = 6;
			["enemies"] = {
				[5] = {
					["t"] = "GullZombieEnemy";
					["count"] = 2;
				};
				[1] = {
					["count"] = 0;
					["t"] = "GroundMountainEnemy";
				};
				[2] = {
					["t"] = "GroundMountainEnemy";
					["count"] = 0;
				};
				[4] = {
					["count"] = 2;
					["t"] = "GullAngryEnemy";
				};
				[3] = {
					["count"] = 2;
					["t"] = "GullEnemy";
				};
			};
			["GroundMountainEnemy"] = 0;
			["time"] = 5;
			["GullEnemy"] = 2;
		};
		[5] = {
			["enemies"] = {
			};
			["time"] = 5;
		};
		[10] = {
			["CloudAngryEnemy"] = 1;
			["time"] = 20;
			["BeeEnemy"] = 3;
			["GullEnemy"] = 0;
			["enemies"] = {
				[3] = {
					["count"] = 5;
					["t"] = "GullAngryEnemy";
				};
				[2] = {
					["count"] = 2;
					["t"] = "GullEnemy";
				};
				[4] = {
					["count"] = 3;
					["t"] = "BeeEnemy";
				};
				[1] = {
					["count"] = 1;
					["t"] = "CloudAngryEnemy";
				};
			};
		};
		[7] = {
			["time"] = 10;
			["enemies"] = {
			};
		};
		[8] = {
			["GroundMountainEnemy"] = 6;
			["enemies"] = {
				[2] = {
					["count"] = 6;
					["t"] = "GroundMountainEnemy";
				};
				[3] = {
					["t"] = "BeeEnemy";
					["count"] = 2;
				};
				[1] = {
					["count"] = 2;
					["t"] = "CloudAngryEnemy";
				};
			};
			["BeeEnemy"] = 2;
			["time"] = 10;
			["CloudAngryEnemy"] = 2;
		};
	};
	["name"] = "The Hills Are Alive";
	["rooms"] = {
		["RoomRentable"] = false;
		["FreezeOneShot"] = false;
		["RoomShooter3"] = true;
		["RoomHeal4"] = false;
		["RoomRentable5"] = false;
		["RoomMine4"] = false;
		["RoomRentable2"] = false;
		["RoomShooter5"] = false;
		["RoomFreeze5"] = false;
		["RoomMine5"] = false;
		["BulletHaloOneShot4"] = false;
		["RoomShooter4"] = false;
		["BulletHaloOneShot"] = false;
		["RoomFreeze4"] = false;
		["RoomHeal"] = false;
		["RoomMine"] = false;
		["RoomFreeze3"] = false;
		["RoomHeal2"] = true;
		["RoomFreeze2"] = false;
		["BulletHaloOneShot2"] = false;
		["RoomHeal5"] = false;
		["RoomMine3"] = false;
		["RoomFreeze"] = true;
		["BulletHaloOneShot3"] = false;
		["RoomRentable3"] = true;
		["RoomShooter2"] = false;
		["RoomHeal3"] = false;
		["RoomRentable4"] = false;
		["RoomShooter"] = false;
		["RoomMine2"] = false;
	};
	["filename"] = "3_1";
}
return obj1
