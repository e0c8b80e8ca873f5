-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["bpm"] = 451;
	["next_level"] = "level_data_4_5";
	["rooms"] = {
		["FreezeOneShot"] = false;
		["RoomFreeze5"] = false;
		["RoomShooter4"] = true;
		["RoomFreeze"] = false;
		["RoomShooter2"] = false;
		["BulletHaloOneShot4"] = false;
		["RoomRentable4"] = true;
		["RoomFreeze2"] = false;
		["RoomHeal5"] = false;
		["RoomRentable3"] = false;
		["RoomMine5"] = false;
		["BulletHaloOneShot"] = false;
		["RoomMine3"] = true;
		["RoomMine"] = false;
		["RoomShooter3"] = false;
		["RoomShooter5"] = false;
		["BulletHaloOneShot2"] = true;
		["RoomRentable5"] = false;
		["BulletHaloOneShot3"] = false;
		["RoomRentable"] = true;
		["RoomMine2"] = false;
		["RoomRentable2"] = false;
		["RoomShooter"] = false;
		["RoomFreeze4"] = false;
		["RoomHeal4"] = true;
		["RoomMine4"] = false;
		["RoomFreeze3"] = false;
		["RoomHeal3"] = false;
		["RoomHeal2"] = false;
		["RoomHeal"] = false;
	};
	["filename"] = "4_4";
	["waves"] = {
		[7] = {
			["FlyEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "FlyEnemy";
				};
			};
			["time"] = 10;
		};
		[3] = {
			["enemies"] = {
				[1] = {
					["count"] = 6;
					["t"] = "MechanicAngryEnemy";
				};
				[2] = {
					["count"] = 0;
					["t"] = "BalloonAngryEnemy";
				};
			};
			["time"] = 10;
			["MechanicAngryEnemy"] = 6;
			["BalloonAngryEnemy"] = 0;
		};
		[8] = {
			["CloudAngryEnemy"] = 5;
			["time"] = 10;
			["enemies"] = {
				[2] = {
					["count"] = 5;
					["t"] = "CloudAngryEnemy";
				};
				[1] = {
					["t"] = "FlyEnemy";
					["count"] = 2;
				};
			};
			["FlyEnemy"] = 2;
		};
		[4] = {
			["time"] = 10;
			["FlyEnemy"] = 0;
			["KidAngryEnemy"] = 0;
			["MechanicAngryEnemy"] = 0;
			["enemies"] = {
				[3] = {
					["t"] = "FlyEnemy";
					["count"] = 0;
				};
				[1] = {
					["t"] = "KidAngryEnemy";
					["count"] = 0;
				};
				[2] = {
					["t"] = "MechanicAngryEnemy";
					["count"] = 2;
				};
			};
		};
		[11] = {
			["DinoAngryEnemy"] = 0;
			["GullAngryEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "DinoAngryEnemy";
				};
				[2] = {
					["count"] = 0;
					["t"] = "GullAngryEnemy";
				};
			};
			["time"] = 10;
		};
		[9] = {
			["enemies"] = {
				[2] = {
					["t"] = "PlaneAngryEnemy";
					["count"] = 0;
				};
				[1] = {
					["count"] = 0;
					["t"] = "BalloonAngryEnemy";
				};
			};
			["time"] = 5;
			["PlaneAngryEnemy"] = 0;
		};
		[6] = {
			["GroundRatEnemy"] = 10;
			["KidAngryEnemy"] = 2;
			["GullAngryEnemy"] = 8;
			["PlaneAngryEnemy"] = 0;
			["enemies"] = {
				[4] = {
					["t"] = "KidAngryEnemy";
					["count"] = 2;
				};
				[2] = {
					["t"] = "KidEnemy";
					["count"] = 2;
				};
				[1] = {
					["count"] = 0;
					["t"] = "PlaneAngryEnemy";
				};
				[3] = {
					["count"] = 10;
					["t"] = "GroundRatEnemy";
				};
				[5] = {
					["t"] = "GullAngryEnemy";
					["count"] = 8;
				};
			};
			["KidEnemy"] = 2;
			["time"] = 10;
		};
		[2] = {
			["KidAngryEnemy"] = 11;
			["GroundEnemy"] = 6;
			["enemies"] = {
				[1] = {
					["count"] = 10;
					["t"] = "KidAngryEnemy";
				};
				[2] = {
					["count"] = 6;
					["t"] = "GroundEnemy";
				};
			};
			["time"] = 10;
		};
		[1] = {
			["enemies"] = {
			};
			["time"] = 5;
		};
		[12] = {
			["DinoAngryEnemy"] = 2;
			["enemies"] = {
				[3] = {
					["count"] = 2;
					["t"] = "DinoAngryEnemy";
				};
				[1] = {
					["t"] = "FlyAngryEnemy";
					["count"] = 2;
				};
				[5] = {
					["count"] = 2;
					["t"] = "DinoZombieEnemy";
				};
				[4] = {
					["t"] = "GullAngryEnemy";
					["count"] = 10;
				};
				[2] = {
					["t"] = "PlaneAngryEnemy";
					["count"] = 2;
				};
			};
			["DinoZombieEnemy"] = 2;
			["PlaneAngryEnemy"] = 2;
			["time"] = 15;
			["GullAngryEnemy"] = 10;
		};
		[5] = {
			["time"] = 10;
			["DinoZombieEnemy"] = 0;
			["KidEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["t"] = "KidEnemy";
					["count"] = 0;
				};
				[1] = {
					["count"] = 0;
					["t"] = "DinoZombieEnemy";
				};
			};
		};
		[10] = {
			["BalloonAngryEnemy"] = 10;
			["time"] = 20;
			["enemies"] = {
				[3] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 10;
				};
				[1] = {
					["t"] = "MechanicAngryEnemy";
					["count"] = 0;
				};
				[5] = {
					["t"] = "GullAngryEnemy";
					["count"] = 10;
				};
				[2] = {
					["count"] = 5;
					["t"] = "PlaneAngryEnemy";
				};
				[4] = {
					["t"] = "DinoAngryEnemy";
					["count"] = 0;
				};
			};
			["DinoAngryEnemy"] = 0;
			["MechanicAngryEnemy"] = 0;
			["GullAngryEnemy"] = 10;
		};
	};
	["name"] = "Born on the Hot Pavement";
	["money"] = 2142;
}
return obj1
