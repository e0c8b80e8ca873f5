-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["filename"] = "1_1";
	["next_level"] = "level_data_1_2";
	["rooms"] = {
		["RoomHeal5"] = false;
		["RoomRentable2"] = false;
		["RoomRentable3"] = false;
		["RoomRentable4"] = false;
		["RoomMine5"] = false;
		["RoomMine4"] = false;
		["RoomHeal4"] = false;
		["RoomMine2"] = false;
		["RoomRentable5"] = false;
		["RoomHeal2"] = false;
		["RoomMine3"] = false;
		["RoomMine"] = false;
		["RoomShooter"] = false;
		["RoomShooter5"] = false;
		["RoomShooter4"] = false;
		["RoomHeal"] = false;
		["RoomHeal3"] = false;
		["RoomShooter3"] = false;
		["RoomShooter2"] = false;
		["RoomRentable"] = true;
	};
	["money"] = 918;
	["bpm"] = 400;
	["name"] = "CLEAN ROOMS";
	["waves"] = {
		[5] = {
			["time"] = 10;
			["GullAngryEnemy"] = 3;
			["GullEnemy"] = 6;
			["enemies"] = {
				[1] = {
					["count"] = 3;
					["t"] = "GullAngryEnemy";
				};
				[2] = {
					["count"] = 6;
					["t"] = "GullEnemy";
				};
			};
		};
		[4] = {
			["time"] = 5;
			["enemies"] = {
				[1] = {
					["count"] = 3;
					["t"] = "GullAngryEnemy";
				};
			};
		};
		[3] = {
			["enemies"] = {
				[1] = {
					["t"] = "GullEnemy";
					["count"] = 8;
				};
			};
			["time"] = 10;
		};
		[1] = {
			["enemies"] = {
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 0;
				};
				[2] = {
					["count"] = 4;
					["t"] = "GullEnemy";
				};
			};
			["GullEnemy"] = 4;
			["time"] = 10;
			["GullAngryEnemy"] = 0;
		};
		[2] = {
			["time"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "GullEnemy";
					["count"] = 0;
				};
			};
			["GullEnemy"] = 0;
		};
	};
}
return obj1
