-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["rooms"] = {
		["RoomMine"] = false;
		["RoomFreeze5"] = false;
		["RoomHeal4"] = false;
		["RoomFreeze4"] = false;
		["RoomMine3"] = false;
		["RoomRentable3"] = false;
		["RoomHeal"] = false;
		["RoomShooter5"] = false;
		["RoomRentable4"] = false;
		["RoomRentable"] = true;
		["RoomFreeze3"] = false;
		["RoomMine2"] = true;
		["RoomShooter2"] = true;
		["RoomShooter4"] = false;
		["RoomHeal5"] = false;
		["RoomMine5"] = false;
		["RoomHeal3"] = false;
		["RoomRentable2"] = true;
		["RoomShooter"] = false;
		["RoomMine4"] = false;
		["RoomHeal2"] = true;
		["RoomFreeze"] = false;
		["RoomShooter3"] = false;
		["RoomFreeze2"] = false;
		["RoomRentable5"] = false;
	};
	["filename"] = "2_4";
	["waves"] = {
		[5] = {
			["FlyEnemy"] = 2;
			["enemies"] = {
				[3] = {
					["t"] = "FlyEnemy";
					["count"] = 2;
				};
				[2] = {
					["t"] = "CloudAngryEnemy";
					["count"] = 0;
				};
				[5] = {
					["count"] = 5;
					["t"] = "GullAngryEnemy";
				};
				[4] = {
					["t"] = "SwimmerEnemy";
					["count"] = 1;
				};
				[1] = {
					["count"] = 0;
					["t"] = "BalloonAngryEnemy";
				};
				[6] = {
					["t"] = "BalloonEnemy";
					["count"] = 4;
				};
			};
			["CloudAngryEnemy"] = 0;
			["BalloonEnemy"] = 1;
			["GullAngryEnemy"] = 5;
			["SwimmerEnemy"] = 1;
			["time"] = 10;
			["BalloonAngryEnemy"] = 0;
		};
		[3] = {
			["time"] = 10;
			["SwimmerEnemy"] = 1;
			["enemies"] = {
				[1] = {
					["count"] = 1;
					["t"] = "SwimmerEnemy";
				};
				[3] = {
					["t"] = "GullEnemy";
					["count"] = 4;
				};
				[2] = {
					["t"] = "CloudEnemy";
					["count"] = 4;
				};
			};
			["CloudEnemy"] = 1;
			["GullEnemy"] = 4;
		};
		[6] = {
			["SwimmerEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "SwimmerEnemy";
				};
				[3] = {
					["t"] = "GullZombieEnemy";
					["count"] = 0;
				};
				[1] = {
					["count"] = 0;
					["t"] = "CloudAngryEnemy";
				};
			};
			["GullZombieEnemy"] = 0;
			["time"] = 20;
		};
		[10] = {
			["GullAngryEnemy"] = 5;
			["SwimmerEnemy"] = 2;
			["GroundEnemy"] = 5;
			["BalloonEnemy"] = 1;
			["enemies"] = {
				[1] = {
					["t"] = "GroundEnemy";
					["count"] = 5;
				};
				[3] = {
					["count"] = 3;
					["t"] = "BalloonEnemy";
				};
				[4] = {
					["t"] = "SwimmerEnemy";
					["count"] = 2;
				};
				[2] = {
					["count"] = 2;
					["t"] = "CloudEnemy";
				};
				[5] = {
					["t"] = "GullAngryEnemy";
					["count"] = 5;
				};
				[6] = {
					["count"] = 5;
					["t"] = "GullEnemy";
				};
			};
			["time"] = 25;
			["GullEnemy"] = 5;
			["CloudEnemy"] = 2;
		};
		[2] = {
			["time"] = 4;
			["enemies"] = {
			};
		};
		[8] = {
			["enemies"] = {
				[2] = {
					["t"] = "FlyAngryEnemy";
					["count"] = 2;
				};
				[3] = {
					["count"] = 8;
					["t"] = "GullEnemy";
				};
				[1] = {
					["t"] = "CloudAngryEnemy";
					["count"] = 2;
				};
			};
			["time"] = 12;
			["CloudAngryEnemy"] = 2;
			["GullEnemy"] = 12;
			["FlyAngryEnemy"] = 2;
		};
		[7] = {
			["GroundEnemy"] = 8;
			["GullEnemy"] = 10;
			["time"] = 20;
			["enemies"] = {
				[3] = {
					["t"] = "GullEnemy";
					["count"] = 10;
				};
				[2] = {
					["t"] = "BalloonEnemy";
					["count"] = 5;
				};
				[4] = {
					["count"] = 8;
					["t"] = "GroundEnemy";
				};
				[1] = {
					["count"] = 5;
					["t"] = "BalloonAngryEnemy";
				};
			};
			["BalloonEnemy"] = 5;
			["BalloonAngryEnemy"] = 5;
		};
		[9] = {
			["time"] = 15;
			["SwimmerEnemy"] = 4;
			["GullZombieEnemy"] = 4;
			["enemies"] = {
				[2] = {
					["t"] = "GullZombieEnemy";
					["count"] = 4;
				};
				[1] = {
					["count"] = 4;
					["t"] = "SwimmerEnemy";
				};
			};
		};
		[1] = {
			["GullZombieEnemy"] = 4;
			["enemies"] = {
				[1] = {
					["count"] = 4;
					["t"] = "GullZombieEnemy";
				};
			};
			["time"] = 8;
		};
		[4] = {
			["enemies"] = {
			};
			["time"] = 10;
		};
	};
	["name"] = "nautical nightmare";
	["money"] = 1428;
	["next_level"] = "level_data_2_5";
}
return obj1
