-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["money"] = 3775;
	["filename"] = "4_5";
	["bpm"] = 375;
	["waves"] = {
		[5] = {
			["GullAngryEnemy"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 5;
				};
			};
			["time"] = 15;
		};
		[7] = {
			["enemies"] = {
				[1] = {
					["t"] = "DinoAngryEnemy";
					["count"] = 2;
				};
			};
			["DinoAngryEnemy"] = 2;
			["time"] = 5;
		};
		[4] = {
			["BomberBossEnemy"] = 1;
			["time"] = 20;
			["enemies"] = {
				[1] = {
					["count"] = 1;
					["t"] = "BomberBossEnemy";
				};
				[2] = {
					["count"] = 0;
					["t"] = "GullEnemy";
				};
			};
			["GullEnemy"] = 0;
		};
		[2] = {
			["GullEnemy"] = 5;
			["time"] = 5;
			["GullAngryEnemy"] = 5;
			["enemies"] = {
				[1] = {
					["t"] = "GullAngryEnemy";
					["count"] = 5;
				};
				[3] = {
					["t"] = "GullEnemy";
					["count"] = 5;
				};
				[2] = {
					["count"] = 0;
					["t"] = "GroundRatEnemy";
				};
			};
			["GroundRatEnemy"] = 0;
		};
		[1] = {
			["time"] = 6;
			["enemies"] = {
			};
		};
		[3] = {
			["time"] = 5;
			["enemies"] = {
			};
		};
		[6] = {
			["DinoAngryEnemy"] = 0;
			["GroundRatEnemy"] = 5;
			["time"] = 5;
			["enemies"] = {
				[2] = {
					["count"] = 5;
					["t"] = "GroundRatEnemy";
				};
				[1] = {
					["count"] = 0;
					["t"] = "DinoAngryEnemy";
				};
			};
		};
	};
	["rooms"] = {
		["RoomRentable3"] = false;
		["RoomMine5"] = false;
		["FreezeOneShot"] = false;
		["BulletHaloOneShot2"] = false;
		["RoomHeal2"] = false;
		["RoomRentable5"] = false;
		["RoomFreeze2"] = false;
		["RoomShooter5"] = false;
		["RoomMine3"] = false;
		["RoomHeal4"] = false;
		["RoomMine2"] = false;
		["RoomMine4"] = true;
		["BulletHaloOneShot"] = true;
		["RoomMine"] = false;
		["RoomRentable2"] = false;
		["RoomShooter4"] = true;
		["RoomFreeze"] = false;
		["RoomHeal5"] = false;
		["RoomShooter3"] = false;
		["RoomFreeze4"] = false;
		["RoomShooter2"] = false;
		["BulletHaloOneShot3"] = false;
		["RoomHeal3"] = false;
		["BulletHaloOneShot4"] = false;
		["RoomFreeze5"] = false;
		["RoomHeal"] = false;
		["RoomFreeze3"] = false;
		["RoomShooter"] = false;
		["RoomRentable"] = true;
		["RoomRentable4"] = true;
	};
	["name"] = "Rain of terror";
	["next_level"] = "world_5";
}
return obj1
