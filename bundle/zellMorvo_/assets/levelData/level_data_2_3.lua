-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["name"] = "SPF 25";
	["filename"] = "2_3";
	["waves"] = {
		[4] = {
			["GullEnemy"] = 5;
			["time"] = 15;
			["enemies"] = {
				[5] = {
					["count"] = 5;
					["t"] = "GullEnemy";
				};
				[1] = {
					["count"] = 5;
					["t"] = "GullAngryEnemy";
				};
				[3] = {
					["t"] = "BalloonEnemy";
					["count"] = 3;
				};
				[4] = {
					["count"] = 0;
					["t"] = "BalloonAngryEnemy";
				};
				[2] = {
					["count"] = 5;
					["t"] = "GullZombieEnemy";
				};
			};
			["GullAngryEnemy"] = 5;
		};
		[1] = {
			["GullEnemy"] = 5;
			["enemies"] = {
				[1] = {
					["count"] = 5;
					["t"] = "GullEnemy";
				};
			};
			["time"] = 10;
		};
		[5] = {
			["BalloonEnemy"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "GroundEnemy";
					["count"] = 5;
				};
				[2] = {
					["t"] = "BalloonEnemy";
					["count"] = 5;
				};
			};
			["time"] = 10;
			["GroundEnemy"] = 5;
		};
		[6] = {
			["BalloonEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["t"] = "BalloonEnemy";
					["count"] = 0;
				};
			};
			["time"] = 25;
		};
		[9] = {
			["GullAngryEnemy"] = 2;
			["GroundEnemy"] = 3;
			["GullZombieEnemy"] = 2;
			["GullEnemy"] = 2;
			["BalloonAngryEnemy"] = 5;
			["enemies"] = {
				[5] = {
					["count"] = 2;
					["t"] = "GullEnemy";
				};
				[3] = {
					["count"] = 2;
					["t"] = "GullZombieEnemy";
				};
				[2] = {
					["t"] = "GullAngryEnemy";
					["count"] = 2;
				};
				[4] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 5;
				};
				[1] = {
					["count"] = 5;
					["t"] = "GroundEnemy";
				};
			};
			["time"] = 10;
		};
		[7] = {
			["GroundEnemy"] = 5;
			["time"] = 25;
			["BalloonEnemy"] = 5;
			["GullEnemy"] = 10;
			["GullZombieEnemy"] = 8;
			["enemies"] = {
				[1] = {
					["count"] = 8;
					["t"] = "GullZombieEnemy";
				};
				[6] = {
					["count"] = 8;
					["t"] = "GullAngryEnemy";
				};
				[4] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 0;
				};
				[5] = {
					["t"] = "GullEnemy";
					["count"] = 10;
				};
				[3] = {
					["count"] = 5;
					["t"] = "BalloonEnemy";
				};
				[2] = {
					["t"] = "GroundEnemy";
					["count"] = 7;
				};
			};
			["GullAngryEnemy"] = 18;
			["BalloonAngryEnemy"] = 0;
		};
		[8] = {
			["enemies"] = {
			};
			["time"] = 20;
		};
		[3] = {
			["GullZombieEnemy"] = 8;
			["time"] = 15;
			["GullAngryEnemy"] = 8;
			["enemies"] = {
				[1] = {
					["t"] = "GullEnemy";
					["count"] = 5;
				};
				[3] = {
					["t"] = "GullZombieEnemy";
					["count"] = 8;
				};
				[2] = {
					["t"] = "GullAngryEnemy";
					["count"] = 8;
				};
			};
			["GullEnemy"] = 5;
		};
		[2] = {
			["enemies"] = {
				[1] = {
					["count"] = 10;
					["t"] = "GullAngryEnemy";
				};
				[3] = {
					["t"] = "BalloonEnemy";
					["count"] = 0;
				};
				[2] = {
					["count"] = 10;
					["t"] = "GullEnemy";
				};
			};
			["GullAngryEnemy"] = 10;
			["time"] = 15;
			["BalloonEnemy"] = 0;
		};
	};
	["money"] = 2091;
	["rooms"] = {
		["RoomMine3"] = false;
		["RoomMine5"] = false;
		["RoomHeal"] = true;
		["RoomRentable4"] = false;
		["RoomHeal2"] = true;
		["RoomShooter"] = false;
		["RoomHeal5"] = false;
		["RoomMine2"] = false;
		["RoomHeal4"] = false;
		["RoomShooter4"] = false;
		["RoomFreeze"] = false;
		["RoomFreeze2"] = false;
		["RoomFreeze5"] = false;
		["RoomMine"] = false;
		["RoomFreeze4"] = false;
		["RoomShooter2"] = false;
		["RoomRentable3"] = false;
		["RoomFreeze3"] = false;
		["RoomRentable5"] = false;
		["RoomHeal3"] = false;
		["RoomShooter5"] = false;
		["RoomShooter3"] = false;
		["RoomRentable2"] = true;
		["RoomMine4"] = false;
		["RoomRentable"] = true;
	};
	["next_level"] = "level_data_2_4";
}
return obj1
