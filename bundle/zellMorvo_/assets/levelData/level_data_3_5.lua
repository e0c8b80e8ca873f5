-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["rooms"] = {
		["RoomShooter4"] = false;
		["RoomHeal3"] = false;
		["RoomMine3"] = true;
		["BulletHaloOneShot2"] = false;
		["RoomMine"] = false;
		["BulletHaloOneShot"] = false;
		["RoomShooter"] = false;
		["RoomShooter5"] = false;
		["RoomFreeze4"] = false;
		["RoomFreeze5"] = false;
		["RoomMine5"] = false;
		["RoomShooter2"] = false;
		["RoomRentable"] = false;
		["RoomMine4"] = false;
		["RoomFreeze3"] = false;
		["FreezeOneShot"] = false;
		["RoomHeal4"] = false;
		["BulletHaloOneShot3"] = false;
		["BulletHaloOneShot4"] = false;
		["RoomFreeze2"] = true;
		["RoomHeal2"] = false;
		["RoomMine2"] = false;
		["RoomHeal"] = false;
		["RoomShooter3"] = true;
		["RoomRentable5"] = false;
		["RoomHeal5"] = false;
		["RoomRentable3"] = true;
		["RoomRentable4"] = false;
		["RoomRentable2"] = false;
		["RoomFreeze"] = false;
	};
	["waves"] = {
		[6] = {
			["BalloonAngryEnemy"] = 2;
			["enemies"] = {
				[3] = {
					["t"] = "GullEnemy";
					["count"] = 10;
				};
				[4] = {
					["count"] = 5;
					["t"] = "DinoAngryEnemy";
				};
				[2] = {
					["t"] = "YetiAngryEnemy";
					["count"] = 2;
				};
				[1] = {
					["t"] = "GroundMountainEnemy";
					["count"] = 10;
				};
				[5] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 0;
				};
			};
			["GroundMountainEnemy"] = 10;
			["time"] = 20;
			["DinoAngryEnemy"] = 5;
			["GullEnemy"] = 10;
			["YetiAngryEnemy"] = 2;
		};
		[5] = {
			["enemies"] = {
				[1] = {
					["t"] = "GullEnemy";
					["count"] = 0;
				};
			};
			["time"] = 10;
		};
		[2] = {
			["WoodBossEnemy"] = 1;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "YetiAngryEnemy";
				};
				[1] = {
					["t"] = "WoodBossEnemy";
					["count"] = 1;
				};
			};
			["time"] = 10;
		};
		[3] = {
			["enemies"] = {
				[1] = {
					["t"] = "DinoAngryEnemy";
					["count"] = 0;
				};
			};
			["time"] = 5;
		};
		[1] = {
			["time"] = 8;
			["enemies"] = {
			};
		};
		[7] = {
			["enemies"] = {
				[2] = {
					["t"] = "DinoAngryEnemy";
					["count"] = 0;
				};
				[1] = {
					["count"] = 0;
					["t"] = "YetiAngryEnemy";
				};
			};
			["time"] = 0;
			["YetiAngryEnemy"] = 0;
			["DinoAngryEnemy"] = 0;
		};
		[4] = {
			["time"] = 20;
			["BalloonAngryEnemy"] = 2;
			["enemies"] = {
				[2] = {
					["count"] = 2;
					["t"] = "BeeEnemy";
				};
				[1] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 2;
				};
			};
			["BeeEnemy"] = 2;
		};
	};
	["money"] = 3367;
	["next_level"] = "world_4";
	["filename"] = "3_5";
	["name"] = "Trouble at the Saw Mill";
}
return obj1
