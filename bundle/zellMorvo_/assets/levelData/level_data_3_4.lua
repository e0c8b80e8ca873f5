-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["waves"] = {
		[1] = {
			["enemies"] = {
			};
			["time"] = 15;
		};
		[6] = {
			["time"] = 10;
			["GroundMountainEnemy"] = 5;
			["enemies"] = {
				[2] = {
					["count"] = 5;
					["t"] = "GullZombieEnemy";
				};
				[4] = {
					["t"] = "BeeZombieEnemy";
					["count"] = 3;
				};
				[3] = {
					["count"] = 0;
					["t"] = "YetiEnemy";
				};
				[1] = {
					["count"] = 5;
					["t"] = "GroundMountainEnemy";
				};
			};
			["GullZombieEnemy"] = 5;
		};
		[4] = {
			["time"] = 20;
			["PlaneAngryEnemy"] = 10;
			["GullZombieEnemy"] = 0;
			["DinoAngryEnemy"] = 5;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "GullZombieEnemy";
				};
				[6] = {
					["count"] = 2;
					["t"] = "YetiAngryEnemy";
				};
				[4] = {
					["t"] = "DinoAngryEnemy";
					["count"] = 5;
				};
				[5] = {
					["count"] = 5;
					["t"] = "PlaneEnemy";
				};
				[3] = {
					["t"] = "PlaneAngryEnemy";
					["count"] = 5;
				};
				[1] = {
					["t"] = "GroundMountainEnemy";
					["count"] = 0;
				};
			};
			["GroundMountainEnemy"] = 0;
			["PlaneEnemy"] = 5;
		};
		[2] = {
			["BeeEnemy"] = 1;
			["YetiEnemy"] = 4;
			["BeeZombieEnemy"] = 0;
			["DinoEnemy"] = 5;
			["GroundMountainEnemy"] = 5;
			["enemies"] = {
				[5] = {
					["count"] = 5;
					["t"] = "GullAngryEnemy";
				};
				[4] = {
					["count"] = 5;
					["t"] = "DinoEnemy";
				};
				[1] = {
					["count"] = 0;
					["t"] = "PlaneAngryEnemy";
				};
				[6] = {
					["t"] = "GroundMountainEnemy";
					["count"] = 5;
				};
				[3] = {
					["t"] = "BeeZombieEnemy";
					["count"] = 0;
				};
				[7] = {
					["count"] = 4;
					["t"] = "YetiEnemy";
				};
				[2] = {
					["count"] = 1;
					["t"] = "BeeEnemy";
				};
			};
			["time"] = 20;
			["GullAngryEnemy"] = 5;
			["PlaneAngryEnemy"] = 0;
		};
		[3] = {
			["PlaneEnemy"] = 0;
			["YetiAngryEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["t"] = "YetiAngryEnemy";
					["count"] = 0;
				};
				[2] = {
					["count"] = 0;
					["t"] = "PlaneEnemy";
				};
			};
			["time"] = 25;
		};
		[5] = {
			["BeeZombieEnemy"] = 0;
			["GullZombieEnemy"] = 0;
			["GroundMountainEnemy"] = 0;
			["time"] = 10;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "BeeZombieEnemy";
				};
				[1] = {
					["count"] = 0;
					["t"] = "GroundMountainEnemy";
				};
				[3] = {
					["t"] = "GullZombieEnemy";
					["count"] = 0;
				};
			};
		};
	};
	["name"] = "Rumble in the Redwoods";
	["filename"] = "3_4";
	["rooms"] = {
		["RoomMine2"] = false;
		["RoomRentable"] = true;
		["FreezeOneShot"] = false;
		["RoomRentable5"] = false;
		["RoomRentable2"] = false;
		["RoomHeal2"] = false;
		["BulletHaloOneShot"] = true;
		["RoomMine4"] = false;
		["RoomFreeze5"] = false;
		["RoomMine3"] = false;
		["RoomShooter4"] = false;
		["RoomHeal3"] = false;
		["RoomFreeze4"] = false;
		["RoomFreeze2"] = true;
		["RoomHeal4"] = false;
		["RoomRentable3"] = false;
		["RoomFreeze3"] = false;
		["RoomHeal"] = false;
		["RoomRentable4"] = false;
		["RoomFreeze"] = false;
		["RoomMine5"] = false;
		["RoomShooter2"] = true;
		["BulletHaloOneShot3"] = false;
		["RoomHeal5"] = false;
		["RoomShooter"] = true;
		["BulletHaloOneShot4"] = false;
		["RoomMine"] = false;
		["BulletHaloOneShot2"] = false;
		["RoomShooter3"] = true;
		["RoomShooter5"] = false;
	};
	["money"] = 3010;
	["next_level"] = "level_data_3_5";
}
return obj1
