-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["money"] = 1326;
	["next_level"] = "level_data_1_4";
	["bpm"] = 400;
	["name"] = "in a miner key";
	["waves"] = {
		[8] = {
			["GullEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["t"] = "GullEnemy";
					["count"] = 0;
				};
			};
			["time"] = 10;
		};
		[14] = {
			["GullEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["t"] = "KidAngryEnemy";
					["count"] = 0;
				};
				[3] = {
					["count"] = 0;
					["t"] = "GullAngryEnemy";
				};
				[1] = {
					["t"] = "GullEnemy";
					["count"] = 0;
				};
			};
			["time"] = 20;
			["GullAngryEnemy"] = 0;
		};
		[12] = {
			["time"] = 20;
			["enemies"] = {
			};
		};
		[7] = {
			["enemies"] = {
				[1] = {
					["count"] = 2;
					["t"] = "KidEnemy";
				};
			};
			["KidEnemy"] = 0;
			["time"] = 5;
		};
		[13] = {
			["time"] = 20;
			["GullAngryEnemy"] = 10;
			["GullEnemy"] = 10;
			["enemies"] = {
				[3] = {
					["count"] = 10;
					["t"] = "GullEnemy";
				};
				[2] = {
					["t"] = "KidAngryEnemy";
					["count"] = 0;
				};
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 10;
				};
			};
			["KidAngryEnemy"] = 3;
		};
		[17] = {
			["KidAngryEnemy"] = 2;
			["time"] = 10;
			["enemies"] = {
				[1] = {
					["count"] = 2;
					["t"] = "KidAngryEnemy";
				};
			};
		};
		[10] = {
			["time"] = 10;
			["enemies"] = {
			};
		};
		[9] = {
			["time"] = 2;
			["GullAngryEnemy"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 5;
				};
			};
		};
		[11] = {
			["KidAngryEnemy"] = 1;
			["GullEnemy"] = 3;
			["enemies"] = {
				[3] = {
					["t"] = "GullEnemy";
					["count"] = 3;
				};
				[2] = {
					["t"] = "GullAngryEnemy";
					["count"] = 3;
				};
				[1] = {
					["t"] = "KidAngryEnemy";
					["count"] = 1;
				};
			};
			["GullAngryEnemy"] = 3;
			["time"] = 5;
		};
		[4] = {
			["enemies"] = {
			};
			["time"] = 5;
		};
		[2] = {
			["KidAngryEnemy"] = 0;
			["time"] = 5;
			["KidEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["t"] = "KidEnemy";
					["count"] = 0;
				};
				[1] = {
					["t"] = "KidAngryEnemy";
					["count"] = 0;
				};
				[3] = {
					["t"] = "GullAngryEnemy";
					["count"] = 0;
				};
			};
		};
		[6] = {
			["time"] = 5;
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "KidAngryEnemy";
				};
			};
			["KidAngryEnemy"] = 10;
		};
		[5] = {
			["time"] = 5;
			["KidEnemy"] = 1;
			["KidAngryEnemy"] = 0;
			["GullEnemy"] = 5;
			["enemies"] = {
				[3] = {
					["t"] = "KidEnemy";
					["count"] = 1;
				};
				[1] = {
					["count"] = 0;
					["t"] = "KidAngryEnemy";
				};
				[2] = {
					["t"] = "GullEnemy";
					["count"] = 5;
				};
			};
		};
		[1] = {
			["enemies"] = {
				[3] = {
					["count"] = 0;
					["t"] = "GullEnemy";
				};
				[1] = {
					["count"] = 2;
					["t"] = "GullAngryEnemy";
				};
				[2] = {
					["t"] = "KidEnemy";
					["count"] = 0;
				};
			};
			["time"] = 10;
			["KidEnemy"] = 0;
			["GullEnemy"] = 0;
			["GullAngryEnemy"] = 5;
		};
		[16] = {
			["time"] = 10;
			["enemies"] = {
			};
		};
		[3] = {
			["enemies"] = {
				[1] = {
					["count"] = 1;
					["t"] = "KidEnemy";
				};
				[2] = {
					["t"] = "GullEnemy";
					["count"] = 5;
				};
			};
			["GullEnemy"] = 5;
			["time"] = 5;
		};
		[15] = {
			["GullAngryEnemy"] = 4;
			["GullEnemy"] = 4;
			["time"] = 15;
			["enemies"] = {
				[1] = {
					["count"] = 4;
					["t"] = "GullAngryEnemy";
				};
				[2] = {
					["t"] = "GullEnemy";
					["count"] = 4;
				};
			};
		};
	};
	["rooms"] = {
		["RoomHeal5"] = false;
		["RoomShooter"] = true;
		["RoomHeal2"] = false;
		["RoomHeal3"] = false;
		["RoomRentable2"] = false;
		["RoomMine2"] = false;
		["RoomShooter4"] = false;
		["RoomMine5"] = false;
		["RoomShooter5"] = false;
		["RoomMine4"] = false;
		["RoomRentable4"] = false;
		["RoomShooter2"] = false;
		["RoomRentable3"] = false;
		["RoomRentable5"] = false;
		["RoomMine3"] = false;
		["RoomHeal4"] = false;
		["RoomHeal"] = false;
		["RoomShooter3"] = false;
		["RoomMine"] = true;
		["RoomRentable"] = true;
	};
	["filename"] = "1_3";
}
return obj1
