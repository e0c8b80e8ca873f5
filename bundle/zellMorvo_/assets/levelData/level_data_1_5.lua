-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["filename"] = "1_5";
	["next_level"] = "world_2";
	["name"] = "sunshine and showers";
	["rooms"] = {
		["RoomHeal4"] = false;
		["RoomHeal3"] = false;
		["RoomRentable5"] = false;
		["RoomMine2"] = false;
		["RoomRentable4"] = false;
		["RoomRentable3"] = false;
		["RoomRentable2"] = false;
		["RoomShooter4"] = false;
		["RoomShooter"] = true;
		["RoomShooter5"] = false;
		["RoomHeal"] = true;
		["RoomMine4"] = false;
		["RoomHeal2"] = false;
		["RoomRentable"] = true;
		["RoomMine5"] = false;
		["RoomShooter3"] = false;
		["RoomMine3"] = false;
		["RoomShooter2"] = false;
		["RoomMine"] = true;
		["RoomHeal5"] = false;
	};
	["bpm"] = 351;
	["waves"] = {
		[3] = {
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "CloudBossEnemy";
				};
				[1] = {
					["count"] = 5;
					["t"] = "GullEnemy";
				};
			};
			["GullEnemy"] = 2;
			["CloudBossEnemy"] = 0;
			["time"] = 15;
		};
		[5] = {
			["time"] = 30;
			["enemies"] = {
				[1] = {
					["count"] = 2;
					["t"] = "CloudAngryEnemy";
				};
			};
			["CloudAngryEnemy"] = 2;
		};
		[2] = {
			["CloudBossEnemy"] = 1;
			["time"] = 22;
			["enemies"] = {
				[1] = {
					["t"] = "CloudBossEnemy";
					["count"] = 1;
				};
			};
		};
		[4] = {
			["time"] = 10;
			["enemies"] = {
			};
		};
		[1] = {
			["time"] = 10;
			["enemies"] = {
				[1] = {
					["t"] = "GullEnemy";
					["count"] = 0;
				};
			};
			["GullEnemy"] = 0;
		};
	};
	["money"] = 2244;
}
return obj1
