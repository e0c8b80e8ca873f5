-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["money"] = 3673;
	["name"] = "Final Frontier";
	["waves"] = {
		[4] = {
			["GullEnemy"] = 3;
			["GullAngryEnemy"] = 3;
			["GroundMarsEnemy"] = 0;
			["enemies"] = {
				[3] = {
					["t"] = "GullZombieEnemy";
					["count"] = 3;
				};
				[4] = {
					["t"] = "GullEnemy";
					["count"] = 3;
				};
				[2] = {
					["t"] = "GullAngryEnemy";
					["count"] = 3;
				};
				[1] = {
					["t"] = "GroundMarsEnemy";
					["count"] = 0;
				};
			};
			["time"] = 10;
			["GullZombieEnemy"] = 3;
		};
		[3] = {
			["enemies"] = {
				[2] = {
					["t"] = "GullEnemy";
					["count"] = 0;
				};
				[1] = {
					["t"] = "DinoAngryEnemy";
					["count"] = 0;
				};
			};
			["DinoAngryEnemy"] = 0;
			["GullEnemy"] = 0;
			["time"] = 30;
		};
		[6] = {
			["DinoEnemy"] = 2;
			["DinoZombieEnemy"] = 7;
			["enemies"] = {
				[1] = {
					["t"] = "DinoZombieEnemy";
					["count"] = 2;
				};
				[3] = {
					["t"] = "DinoEnemy";
					["count"] = 2;
				};
				[2] = {
					["count"] = 2;
					["t"] = "DinoAngryEnemy";
				};
			};
			["time"] = 5;
		};
		[2] = {
			["BalloonAngryEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["t"] = "DeathStarEnemy";
					["count"] = 1;
				};
				[2] = {
					["count"] = 0;
					["t"] = "BalloonAngryEnemy";
				};
			};
			["DeathStarEnemy"] = 1;
			["time"] = 2;
		};
		[9] = {
			["enemies"] = {
			};
			["time"] = 5;
		};
		[10] = {
			["time"] = 40;
			["UfoEnemy"] = 4;
			["enemies"] = {
				[2] = {
					["t"] = "GroundMarsEnemy";
					["count"] = 5;
				};
				[3] = {
					["count"] = 2;
					["t"] = "AlienEnemy";
				};
				[1] = {
					["t"] = "GroundRatGreenEnemy";
					["count"] = 5;
				};
				[4] = {
					["count"] = 4;
					["t"] = "UfoEnemy";
				};
			};
			["AlienEnemy"] = 2;
			["GroundMarsEnemy"] = 5;
			["GroundRatGreenEnemy"] = 2;
		};
		[7] = {
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "BalloonZombieEnemy";
				};
			};
			["time"] = 5;
			["BalloonZombieEnemy"] = 0;
		};
		[5] = {
			["time"] = 5;
			["GroundMarsEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["t"] = "GroundMarsEnemy";
					["count"] = 0;
				};
				[2] = {
					["t"] = "BalloonZombieEnemy";
					["count"] = 0;
				};
				[3] = {
					["t"] = "DinoAngryEnemy";
					["count"] = 0;
				};
			};
			["BalloonZombieEnemy"] = 0;
		};
		[1] = {
			["UfoEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["t"] = "BalloonZombieEnemy";
					["count"] = 0;
				};
				[3] = {
					["t"] = "GroundMarsEnemy";
					["count"] = 0;
				};
				[2] = {
					["t"] = "UfoEnemy";
					["count"] = 0;
				};
			};
			["time"] = 10;
			["GroundMarsEnemy"] = 0;
			["BalloonZombieEnemy"] = 1;
		};
		[8] = {
			["enemies"] = {
				[1] = {
					["count"] = 4;
					["t"] = "BalloonEnemy";
				};
				[2] = {
					["count"] = 4;
					["t"] = "BalloonZombieEnemy";
				};
				[3] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 4;
				};
			};
			["BalloonEnemy"] = 4;
			["BalloonZombieEnemy"] = 4;
			["BalloonAngryEnemy"] = 4;
			["time"] = 10;
		};
	};
	["rooms"] = {
		["RoomShooter"] = false;
		["RoomRentable2"] = false;
		["FreezeOneShot"] = false;
		["RoomHeal"] = false;
		["RoomRentable3"] = false;
		["RoomRentable5"] = true;
		["RoomShooter2"] = false;
		["RoomMine3"] = false;
		["RoomRentable4"] = false;
		["RoomFreeze2"] = false;
		["RoomHeal3"] = false;
		["RoomShooter5"] = true;
		["RoomShooter3"] = false;
		["RoomShooter4"] = false;
		["BulletHaloOneShot3"] = false;
		["RoomFreeze3"] = false;
		["RoomHeal5"] = true;
		["RoomRentable"] = false;
		["RoomMine2"] = false;
		["RoomFreeze5"] = true;
		["RoomFreeze"] = false;
		["RoomMine4"] = false;
		["RoomHeal4"] = false;
		["BulletHaloOneShot4"] = false;
		["BulletHaloOneShot"] = false;
		["RoomHeal2"] = false;
		["RoomFreeze4"] = false;
		["BulletHaloOneShot2"] = false;
		["RoomMine"] = false;
		["RoomMine5"] = true;
	};
	["next_level"] = "game_over";
	["filename"] = "5_5";
}
return obj1
