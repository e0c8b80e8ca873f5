-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["next_level"] = "level_data_2_2";
	["rooms"] = {
		["RoomMine5"] = false;
		["RoomRentable4"] = false;
		["RoomFreeze"] = false;
		["RoomShooter4"] = false;
		["RoomMine"] = false;
		["RoomHeal5"] = false;
		["RoomFreeze4"] = false;
		["RoomHeal4"] = false;
		["RoomShooter5"] = false;
		["RoomShooter2"] = true;
		["RoomFreeze3"] = false;
		["RoomHeal2"] = false;
		["RoomMine3"] = false;
		["RoomMine4"] = false;
		["RoomHeal3"] = false;
		["RoomShooter"] = false;
		["RoomRentable"] = true;
		["RoomShooter3"] = false;
		["RoomHeal"] = true;
		["RoomMine2"] = false;
		["RoomFreeze2"] = false;
		["RoomRentable5"] = false;
		["RoomFreeze5"] = false;
		["RoomRentable3"] = false;
		["RoomRentable2"] = true;
	};
	["waves"] = {
		[2] = {
			["time"] = 10;
			["enemies"] = {
				[3] = {
					["count"] = 5;
					["t"] = "GullEnemy";
				};
				[1] = {
					["t"] = "CloudAngryEnemy";
					["count"] = 0;
				};
				[2] = {
					["t"] = "GullAngryEnemy";
					["count"] = 5;
				};
			};
			["GullAngryEnemy"] = 5;
			["CloudAngryEnemy"] = 0;
			["GullEnemy"] = 5;
		};
		[7] = {
			["FlyEnemy"] = 2;
			["GullAngryEnemy"] = 2;
			["SwimmerEnemy"] = 2;
			["enemies"] = {
				[1] = {
					["t"] = "FlyEnemy";
					["count"] = 2;
				};
				[3] = {
					["t"] = "GullAngryEnemy";
					["count"] = 2;
				};
				[2] = {
					["t"] = "SwimmerEnemy";
					["count"] = 1;
				};
			};
			["time"] = 15;
		};
		[8] = {
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "CloudAngryEnemy";
				};
				[2] = {
					["count"] = 0;
					["t"] = "GullEnemy";
				};
			};
			["time"] = 10;
		};
		[10] = {
			["enemies"] = {
				[1] = {
					["t"] = "CloudAngryEnemy";
					["count"] = 0;
				};
				[3] = {
					["count"] = 0;
					["t"] = "GullEnemy";
				};
				[2] = {
					["t"] = "GullAngryEnemy";
					["count"] = 0;
				};
			};
			["GullEnemy"] = 0;
			["GullAngryEnemy"] = 0;
			["CloudAngryEnemy"] = 0;
			["time"] = 8;
		};
		[13] = {
			["time"] = 10;
			["GullEnemy"] = 5;
			["enemies"] = {
				[2] = {
					["count"] = 5;
					["t"] = "GullEnemy";
				};
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 5;
				};
			};
			["GullAngryEnemy"] = 5;
		};
		[11] = {
			["enemies"] = {
			};
			["time"] = 8;
		};
		[5] = {
			["time"] = 15;
			["FlyEnemy"] = 1;
			["enemies"] = {
				[1] = {
					["t"] = "FlyEnemy";
					["count"] = 1;
				};
			};
		};
		[9] = {
			["enemies"] = {
				[2] = {
					["count"] = 2;
					["t"] = "FlyEnemy";
				};
				[1] = {
					["count"] = 2;
					["t"] = "CloudAngryEnemy";
				};
			};
			["FlyEnemy"] = 2;
			["CloudAngryEnemy"] = 2;
			["time"] = 15;
		};
		[4] = {
			["time"] = 10;
			["FlyEnemy"] = 0;
			["GullAngryEnemy"] = 0;
			["SwimmerEnemy"] = 4;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "GullAngryEnemy";
				};
				[1] = {
					["t"] = "SwimmerEnemy";
					["count"] = 2;
				};
				[3] = {
					["count"] = 0;
					["t"] = "FlyEnemy";
				};
			};
		};
		[1] = {
			["enemies"] = {
			};
			["time"] = 5;
		};
		[12] = {
			["enemies"] = {
				[1] = {
					["t"] = "CloudAngryEnemy";
					["count"] = 1;
				};
			};
			["CloudAngryEnemy"] = 1;
			["time"] = 10;
		};
		[6] = {
			["time"] = 7;
			["SwimmerEnemy"] = 0;
			["GullAngryEnemy"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 5;
				};
				[2] = {
					["count"] = 0;
					["t"] = "FlyEnemy";
				};
				[3] = {
					["count"] = 0;
					["t"] = "SwimmerEnemy";
				};
			};
			["FlyEnemy"] = 0;
		};
		[3] = {
			["GullAngryEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "GullAngryEnemy";
				};
			};
			["time"] = 5;
		};
	};
	["money"] = 1530;
	["filename"] = "2_1";
	["name"] = "hot sands";
}
return obj1
