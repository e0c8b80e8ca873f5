-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["next_level"] = "level_data_4_4";
	["rooms"] = {
		["RoomShooter4"] = false;
		["RoomShooter2"] = false;
		["RoomRentable5"] = false;
		["RoomMine5"] = false;
		["RoomFreeze4"] = false;
		["RoomMine"] = true;
		["RoomFreeze5"] = false;
		["RoomRentable3"] = false;
		["RoomRentable2"] = false;
		["RoomHeal4"] = false;
		["RoomRentable4"] = false;
		["RoomMine3"] = false;
		["RoomMine2"] = false;
		["RoomShooter"] = true;
		["BulletHaloOneShot2"] = false;
		["RoomShooter3"] = false;
		["BulletHaloOneShot"] = false;
		["RoomHeal2"] = false;
		["RoomFreeze2"] = false;
		["RoomHeal3"] = false;
		["RoomHeal5"] = false;
		["FreezeOneShot"] = false;
		["RoomShooter5"] = false;
		["RoomHeal"] = true;
		["RoomFreeze3"] = false;
		["RoomRentable"] = true;
		["RoomFreeze"] = true;
		["RoomMine4"] = false;
		["BulletHaloOneShot3"] = false;
		["BulletHaloOneShot4"] = false;
	};
	["name"] = "Budget Staycation";
	["money"] = 2653;
	["waves"] = {
		[1] = {
			["enemies"] = {
				[3] = {
					["count"] = 0;
					["t"] = "GullEnemy";
				};
				[2] = {
					["count"] = 0;
					["t"] = "GroundRatEnemy";
				};
				[1] = {
					["count"] = 0;
					["t"] = "CloudEnemy";
				};
			};
			["time"] = 5;
			["CloudEnemy"] = 0;
			["GullEnemy"] = 0;
			["GroundRatEnemy"] = 0;
		};
		[8] = {
			["GullAngryEnemy"] = 0;
			["enemies"] = {
				[3] = {
					["count"] = 0;
					["t"] = "FlyAngryEnemy";
				};
				[2] = {
					["count"] = 0;
					["t"] = "GullAngryEnemy";
				};
				[1] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 0;
				};
			};
			["FlyAngryEnemy"] = 0;
			["BalloonAngryEnemy"] = 0;
			["time"] = 15;
		};
		[11] = {
			["GullAngryEnemy"] = 5;
			["time"] = 30;
			["CloudEnemy"] = 2;
			["enemies"] = {
				[3] = {
					["t"] = "GullAngryEnemy";
					["count"] = 5;
				};
				[5] = {
					["count"] = 10;
					["t"] = "GullEnemy";
				};
				[1] = {
					["count"] = 2;
					["t"] = "CloudEnemy";
				};
				[4] = {
					["t"] = "GroundRatEnemy";
					["count"] = 5;
				};
				[2] = {
					["t"] = "MechanicZombieEnemy";
					["count"] = 2;
				};
			};
			["GroundRatEnemy"] = 5;
			["MechanicZombieEnemy"] = 2;
			["GullEnemy"] = 10;
		};
		[10] = {
			["enemies"] = {
			};
			["time"] = 10;
		};
		[5] = {
			["enemies"] = {
				[1] = {
					["count"] = 10;
					["t"] = "GullAngryEnemy";
				};
			};
			["GullAngryEnemy"] = 10;
			["time"] = 4;
		};
		[2] = {
			["enemies"] = {
				[4] = {
					["count"] = 4;
					["t"] = "KidAngryEnemy";
				};
				[3] = {
					["t"] = "FlyAngryEnemy";
					["count"] = 0;
				};
				[1] = {
					["count"] = 8;
					["t"] = "GroundRatEnemy";
				};
				[2] = {
					["count"] = 2;
					["t"] = "GroundEnemy";
				};
			};
			["GroundEnemy"] = 2;
			["time"] = 5;
			["FlyAngryEnemy"] = 0;
		};
		[3] = {
			["time"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 3;
				};
				[2] = {
					["count"] = 3;
					["t"] = "GullEnemy";
				};
			};
			["GullEnemy"] = 3;
		};
		[9] = {
			["GullZombieEnemy"] = 3;
			["time"] = 15;
			["GroundRatEnemy"] = 0;
			["FlyAngryEnemy"] = 13;
			["enemies"] = {
				[1] = {
					["count"] = 3;
					["t"] = "GroundRatEnemy";
				};
				[2] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 5;
				};
				[3] = {
					["count"] = 3;
					["t"] = "GullZombieEnemy";
				};
				[4] = {
					["count"] = 3;
					["t"] = "FlyAngryEnemy";
				};
			};
			["BalloonAngryEnemy"] = 5;
		};
		[4] = {
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "CloudEnemy";
				};
			};
			["time"] = 10;
			["CloudEnemy"] = 0;
		};
		[7] = {
			["GullAngryEnemy"] = 9;
			["enemies"] = {
				[1] = {
					["count"] = 10;
					["t"] = "GullAngryEnemy";
				};
			};
			["time"] = 5;
		};
		[6] = {
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "GullAngryEnemy";
				};
				[2] = {
					["count"] = 0;
					["t"] = "FlyAngryEnemy";
				};
			};
			["time"] = 15;
			["GullAngryEnemy"] = 0;
		};
	};
	["filename"] = "4_3";
}
return obj1
