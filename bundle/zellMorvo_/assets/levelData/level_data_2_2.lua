-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["rooms"] = {
		["RoomMine"] = false;
		["RoomRentable4"] = false;
		["RoomHeal"] = false;
		["RoomHeal5"] = false;
		["RoomMine4"] = false;
		["RoomRentable5"] = false;
		["RoomShooter"] = true;
		["RoomShooter5"] = false;
		["RoomFreeze3"] = false;
		["RoomShooter3"] = false;
		["RoomHeal4"] = false;
		["RoomRentable3"] = false;
		["RoomFreeze"] = false;
		["RoomFreeze2"] = false;
		["RoomRentable"] = false;
		["RoomFreeze5"] = false;
		["RoomHeal2"] = false;
		["RoomMine3"] = false;
		["RoomFreeze4"] = false;
		["RoomHeal3"] = false;
		["RoomRentable2"] = true;
		["RoomShooter4"] = false;
		["RoomMine5"] = false;
		["RoomShooter2"] = true;
		["RoomMine2"] = false;
	};
	["filename"] = "2_2";
	["waves"] = {
		[2] = {
			["CloudEnemy"] = 4;
			["FlyEnemy"] = 4;
			["GullAngryEnemy"] = 20;
			["enemies"] = {
				[4] = {
					["count"] = 20;
					["t"] = "GullAngryEnemy";
				};
				[6] = {
					["count"] = 4;
					["t"] = "CloudEnemy";
				};
				[2] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 10;
				};
				[7] = {
					["t"] = "CloudAngryEnemy";
					["count"] = 2;
				};
				[3] = {
					["t"] = "GullEnemy";
					["count"] = 20;
				};
				[1] = {
					["t"] = "SwimmerEnemy";
					["count"] = 4;
				};
				[5] = {
					["t"] = "FlyEnemy";
					["count"] = 4;
				};
			};
			["SwimmerEnemy"] = 4;
			["time"] = 25;
			["BalloonAngryEnemy"] = 10;
			["CloudAngryEnemy"] = 2;
			["GullEnemy"] = 20;
		};
		[1] = {
			["BalloonAngryEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 0;
				};
			};
			["time"] = 25;
		};
	};
	["money"] = 4081;
	["name"] = "not in the pool!";
	["bpm"] = 500;
	["next_level"] = "level_data_2_3";
}
return obj1
