-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["name"] = "planning permission";
	["rooms"] = {
		["RoomShooter"] = false;
		["RoomHeal3"] = false;
		["RoomHeal2"] = false;
		["RoomShooter5"] = false;
		["RoomShooter3"] = false;
		["RoomHeal"] = false;
		["RoomHeal4"] = false;
		["RoomShooter4"] = false;
		["RoomRentable2"] = false;
		["RoomHeal5"] = false;
		["RoomShooter2"] = false;
		["RoomMine4"] = false;
		["RoomRentable3"] = false;
		["RoomRentable5"] = false;
		["RoomMine5"] = false;
		["RoomRentable"] = true;
		["RoomMine"] = false;
		["RoomMine2"] = false;
		["RoomMine3"] = false;
		["RoomRentable4"] = false;
	};
	["filename"] = "1_0";
	["money"] = 663;
	["waves"] = {
		[4] = {
			["time"] = 5;
			["enemies"] = {
			};
		};
		[2] = {
			["enemies"] = {
			};
			["time"] = 5;
		};
		[3] = {
			["GullEnemy"] = 3;
			["time"] = 5;
			["enemies"] = {
				[1] = {
					["count"] = 3;
					["t"] = "GullEnemy";
				};
			};
		};
		[1] = {
			["time"] = 5;
			["GullEnemy"] = 1;
			["enemies"] = {
				[1] = {
					["count"] = 1;
					["t"] = "GullEnemy";
				};
			};
		};
		[5] = {
			["GullEnemy"] = 10;
			["time"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "GullEnemy";
					["count"] = 6;
				};
			};
		};
	};
	['next_level'] = 'level_data_1_1';
}
return obj1
