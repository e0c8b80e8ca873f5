-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["filename"] = "1_2";
	["money"] = 714;
	["rooms"] = {
		["RoomMine4"] = false;
		["RoomShooter2"] = false;
		["RoomHeal4"] = false;
		["RoomMine3"] = false;
		["RoomRentable4"] = false;
		["RoomRentable3"] = false;
		["RoomShooter4"] = false;
		["RoomShooter3"] = false;
		["RoomHeal3"] = false;
		["RoomMine5"] = false;
		["RoomHeal2"] = false;
		["RoomRentable5"] = false;
		["RoomShooter"] = true;
		["RoomShooter5"] = false;
		["RoomMine"] = false;
		["RoomHeal5"] = false;
		["RoomMine2"] = false;
		["RoomHeal"] = false;
		["RoomRentable"] = true;
		["RoomRentable2"] = false;
	};
	["name"] = "Vacancies";
	["next_level"] = "level_data_1_3";
	["waves"] = {
		[5] = {
			["time"] = 5;
			["enemies"] = {
			};
		};
		[11] = {
			["time"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "KidEnemy";
					["count"] = 0;
				};
			};
		};
		[7] = {
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "GullAngryEnemy";
				};
				[2] = {
					["count"] = 0;
					["t"] = "KidEnemy";
				};
			};
			["time"] = 8;
			["KidEnemy"] = 0;
			["GullAngryEnemy"] = 5;
		};
		[9] = {
			["enemies"] = {
				[2] = {
					["t"] = "KidEnemy";
					["count"] = 0;
				};
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 0;
				};
			};
			["time"] = 5;
			["KidEnemy"] = 0;
		};
		[12] = {
			["KidEnemy"] = 1;
			["time"] = 10;
			["enemies"] = {
				[1] = {
					["count"] = 1;
					["t"] = "KidEnemy";
				};
			};
		};
		[8] = {
			["KidEnemy"] = 0;
			["GullAngryEnemy"] = 3;
			["enemies"] = {
				[3] = {
					["count"] = 0;
					["t"] = "KidEnemy";
				};
				[2] = {
					["t"] = "KidEnemy";
					["count"] = 0;
				};
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 3;
				};
			};
			["time"] = 5;
		};
		[2] = {
			["GullAngryEnemy"] = 0;
			["time"] = 5;
			["GullEnemy"] = 3;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "GullAngryEnemy";
				};
				[1] = {
					["count"] = 3;
					["t"] = "GullEnemy";
				};
			};
		};
		[6] = {
			["time"] = 10;
			["KidEnemy"] = 2;
			["GullAngryEnemy"] = 2;
			["enemies"] = {
				[4] = {
					["t"] = "KidEnemy";
					["count"] = 2;
				};
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 2;
				};
				[3] = {
					["t"] = "GullAngryEnemy";
					["count"] = 0;
				};
				[2] = {
					["t"] = "GullEnemy";
					["count"] = 2;
				};
			};
			["GullEnemy"] = 2;
		};
		[1] = {
			["time"] = 4;
			["enemies"] = {
			};
		};
		[3] = {
			["GullEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "GullEnemy";
				};
				[2] = {
					["t"] = "KidEnemy";
					["count"] = 0;
				};
			};
			["KidEnemy"] = 0;
			["time"] = 5;
		};
		[10] = {
			["GullAngryEnemy"] = 0;
			["time"] = 5;
			["enemies"] = {
				[2] = {
					["t"] = "GullAngryEnemy";
					["count"] = 3;
				};
				[1] = {
					["t"] = "KidEnemy";
					["count"] = 1;
				};
				[4] = {
					["count"] = 0;
					["t"] = "KidEnemy";
				};
				[3] = {
					["count"] = 3;
					["t"] = "GullEnemy";
				};
			};
			["KidEnemy"] = 1;
		};
		[4] = {
			["time"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "KidEnemy";
					["count"] = 1;
				};
			};
			["KidEnemy"] = 0;
		};
	};
}
return obj1
