-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["waves"] = {
		[14] = {
			["enemies"] = {
				[1] = {
					["count"] = 3;
					["t"] = "CloudEnemy";
				};
			};
			["time"] = 7;
			["CloudEnemy"] = 3;
		};
		[2] = {
			["time"] = 5;
			["CloudEnemy"] = 1;
			["enemies"] = {
				[2] = {
					["t"] = "KidEnemy";
					["count"] = 0;
				};
				[3] = {
					["count"] = 0;
					["t"] = "KidEnemy";
				};
				[1] = {
					["count"] = 1;
					["t"] = "CloudEnemy";
				};
			};
			["KidEnemy"] = 0;
		};
		[4] = {
			["enemies"] = {
				[1] = {
					["t"] = "CloudEnemy";
					["count"] = 2;
				};
			};
			["time"] = 10;
			["CloudEnemy"] = 6;
		};
		[8] = {
			["GullEnemy"] = 3;
			["GullAngryEnemy"] = 6;
			["CloudEnemy"] = 4;
			["enemies"] = {
				[3] = {
					["t"] = "GullEnemy";
					["count"] = 3;
				};
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 3;
				};
				[2] = {
					["count"] = 3;
					["t"] = "CloudEnemy";
				};
			};
			["time"] = 10;
		};
		[6] = {
			["enemies"] = {
				[2] = {
					["t"] = "GullEnemy";
					["count"] = 5;
				};
				[1] = {
					["count"] = 2;
					["t"] = "GullAngryEnemy";
				};
			};
			["time"] = 5;
			["GullEnemy"] = 5;
		};
		[10] = {
			["GullEnemy"] = 3;
			["GullAngryEnemy"] = 3;
			["time"] = 10;
			["CloudEnemy"] = 1;
			["enemies"] = {
				[1] = {
					["count"] = 1;
					["t"] = "KidAngryEnemy";
				};
				[3] = {
					["count"] = 3;
					["t"] = "GullEnemy";
				};
				[4] = {
					["t"] = "GullAngryEnemy";
					["count"] = 3;
				};
				[2] = {
					["count"] = 1;
					["t"] = "CloudEnemy";
				};
			};
			["KidAngryEnemy"] = 1;
		};
		[13] = {
			["time"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "CloudEnemy";
					["count"] = 0;
				};
			};
			["CloudEnemy"] = 0;
		};
		[11] = {
			["time"] = 10;
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "KidEnemy";
				};
			};
			["KidEnemy"] = 0;
		};
		[7] = {
			["enemies"] = {
			};
			["time"] = 5;
		};
		[9] = {
			["KidAngryEnemy"] = 0;
			["time"] = 10;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "KidAngryEnemy";
				};
				[1] = {
					["t"] = "CloudEnemy";
					["count"] = 0;
				};
			};
			["CloudEnemy"] = 0;
		};
		[12] = {
			["time"] = 5;
			["KidEnemy"] = 2;
			["enemies"] = {
				[1] = {
					["count"] = 2;
					["t"] = "KidEnemy";
				};
			};
		};
		[5] = {
			["KidEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "KidAngryEnemy";
				};
				[2] = {
					["count"] = 0;
					["t"] = "KidEnemy";
				};
			};
			["time"] = 5;
		};
		[1] = {
			["KidEnemy"] = 0;
			["time"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "KidAngryEnemy";
					["count"] = 0;
				};
				[2] = {
					["t"] = "KidEnemy";
					["count"] = 0;
				};
			};
			["KidAngryEnemy"] = 0;
		};
		[3] = {
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "KidEnemy";
				};
			};
			["KidEnemy"] = 0;
			["time"] = 5;
		};
	};
	["money"] = 1836;
	["filename"] = "1_4";
	["next_level"] = "level_data_1_5";
	["name"] = "the storm";
	["rooms"] = {
		["RoomRentable4"] = false;
		["RoomShooter4"] = false;
		["RoomMine2"] = false;
		["RoomMine"] = true;
		["RoomRentable2"] = false;
		["RoomMine5"] = false;
		["RoomShooter5"] = false;
		["RoomShooter"] = true;
		["RoomHeal3"] = false;
		["RoomRentable"] = true;
		["RoomMine3"] = false;
		["RoomHeal4"] = false;
		["RoomShooter2"] = false;
		["RoomRentable3"] = false;
		["RoomShooter3"] = false;
		["RoomMine4"] = false;
		["RoomHeal2"] = false;
		["RoomHeal5"] = false;
		["RoomRentable5"] = false;
		["RoomHeal"] = true;
	};
}
return obj1
