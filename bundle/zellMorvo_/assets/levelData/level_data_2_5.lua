-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["waves"] = {
		[5] = {
			["enemies"] = {
				[3] = {
					["t"] = "GroundEnemy";
					["count"] = 0;
				};
				[1] = {
					["t"] = "FlyAngryEnemy";
					["count"] = 0;
				};
				[2] = {
					["count"] = 0;
					["t"] = "GullAngryEnemy";
				};
			};
			["GullAngryEnemy"] = 0;
			["time"] = 10;
			["FlyAngryEnemy"] = 0;
		};
		[4] = {
			["enemies"] = {
				[1] = {
					["count"] = 3;
					["t"] = "FlyEnemy";
				};
			};
			["time"] = 10;
			["FlyEnemy"] = 3;
		};
		[1] = {
			["time"] = 5;
			["enemies"] = {
			};
		};
		[3] = {
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "FlyAngryEnemy";
				};
			};
			["FlyAngryEnemy"] = 0;
			["time"] = 10;
		};
		[6] = {
			["time"] = 10;
			["CrabBossEnemy"] = 0;
			["GullAngryEnemy"] = 10;
			["enemies"] = {
				[2] = {
					["t"] = "CrabBossEnemy";
					["count"] = 0;
				};
				[3] = {
					["t"] = "GullAngryEnemy";
					["count"] = 10;
				};
				[5] = {
					["count"] = 2;
					["t"] = "FlyAngryEnemy";
				};
				[6] = {
					["t"] = "CrabBossEnemy";
					["count"] = 0;
				};
				[1] = {
					["t"] = "GroundEnemy";
					["count"] = 5;
				};
				[4] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 5;
				};
			};
			["GroundEnemy"] = 5;
			["BalloonAngryEnemy"] = 5;
		};
		[2] = {
			["enemies"] = {
				[1] = {
					["t"] = "FlyAngryEnemy";
					["count"] = 0;
				};
				[2] = {
					["t"] = "CrabBossEnemy";
					["count"] = 1;
				};
			};
			["time"] = 18;
			["CrabBossEnemy"] = 1;
			["FlyAngryEnemy"] = 0;
		};
	};
	["rooms"] = {
		["RoomShooter5"] = false;
		["RoomRentable3"] = false;
		["RoomHeal2"] = true;
		["RoomFreeze4"] = false;
		["RoomMine"] = false;
		["RoomShooter4"] = false;
		["RoomHeal4"] = false;
		["RoomFreeze"] = true;
		["RoomMine5"] = false;
		["RoomShooter3"] = false;
		["RoomShooter"] = false;
		["RoomHeal"] = false;
		["RoomMine3"] = false;
		["RoomHeal3"] = false;
		["RoomHeal5"] = false;
		["RoomFreeze3"] = false;
		["RoomMine2"] = true;
		["RoomRentable5"] = false;
		["RoomFreeze2"] = false;
		["RoomRentable4"] = false;
		["RoomRentable2"] = true;
		["RoomShooter2"] = true;
		["RoomRentable"] = false;
		["RoomMine4"] = false;
		["RoomFreeze5"] = false;
	};
	["money"] = 2091;
	["next_level"] = "world_3";
	["filename"] = "2_5";
	["name"] = "crab sticks";
}
return obj1
