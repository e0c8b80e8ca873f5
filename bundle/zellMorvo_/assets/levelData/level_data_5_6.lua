-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["next_level"] = "game_over";
	["money"] = 8826;
	["filename"] = "5_6";
	["waves"] = {
		[6] = {
			["time"] = 8;
			["KidEnemy"] = 3;
			["enemies"] = {
				[1] = {
					["t"] = "KidEnemy";
					["count"] = 3;
				};
			};
		};
		[4] = {
			["enemies"] = {
				[1] = {
					["t"] = "GullEnemy";
					["count"] = 4;
				};
			};
			["time"] = 15;
			["GullEnemy"] = 14;
		};
		[19] = {
			["DinoZombieEnemy"] = 2;
			["DinoAngryEnemy"] = 4;
			["UfoZombieEnemy"] = 0;
			["enemies"] = {
				[3] = {
					["count"] = 4;
					["t"] = "DinoAngryEnemy";
				};
				[1] = {
					["count"] = 0;
					["t"] = "UfoZombieEnemy";
				};
				[2] = {
					["t"] = "DinoEnemy";
					["count"] = 0;
				};
				[4] = {
					["count"] = 2;
					["t"] = "DinoZombieEnemy";
				};
			};
			["time"] = 15;
			["DinoEnemy"] = 0;
		};
		[5] = {
			["PlaneEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["count"] = 2;
					["t"] = "GullAngryEnemy";
				};
				[1] = {
					["count"] = 0;
					["t"] = "PlaneEnemy";
				};
				[3] = {
					["t"] = "GullZombieEnemy";
					["count"] = 4;
				};
			};
			["time"] = 10;
			["GullZombieEnemy"] = 4;
			["GullAngryEnemy"] = 2;
		};
		[3] = {
			["UfoAngryEnemy"] = 3;
			["enemies"] = {
				[2] = {
					["t"] = "UfoAngryEnemy";
					["count"] = 3;
				};
				[1] = {
					["t"] = "GroundRatGreenEnemy";
					["count"] = 5;
				};
			};
			["time"] = 8;
			["GroundRatGreenEnemy"] = 10;
		};
		[10] = {
			["time"] = 10;
			["CloudAngryEnemy"] = 3;
			["enemies"] = {
				[1] = {
					["t"] = "CloudAngryEnemy";
					["count"] = 3;
				};
			};
		};
		[16] = {
			["GroundMountainEnemy"] = 3;
			["time"] = 15;
			["enemies"] = {
				[1] = {
					["count"] = 3;
					["t"] = "GroundMountainEnemy";
				};
			};
		};
		[24] = {
			["DinoZombieEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["count"] = 0;
					["t"] = "DinoZombieEnemy";
				};
				[1] = {
					["count"] = 5;
					["t"] = "UfoZombieEnemy";
				};
			};
			["time"] = 15;
			["UfoZombieEnemy"] = 5;
		};
		[8] = {
			["time"] = 12;
			["BalloonAngryEnemy"] = 3;
			["enemies"] = {
				[1] = {
					["t"] = "BalloonAngryEnemy";
					["count"] = 3;
				};
			};
		};
		[23] = {
			["time"] = 15;
			["MechanicZombieEnemy"] = 4;
			["GroundRatEnemy"] = 3;
			["enemies"] = {
				[2] = {
					["t"] = "GroundRatEnemy";
					["count"] = 3;
				};
				[1] = {
					["t"] = "MechanicZombieEnemy";
					["count"] = 4;
				};
			};
		};
		[12] = {
			["FlyAngryEnemy"] = 3;
			["enemies"] = {
				[3] = {
					["count"] = 3;
					["t"] = "FlyAngryEnemy";
				};
				[2] = {
					["count"] = 0;
					["t"] = "MechanicZombieEnemy";
				};
				[1] = {
					["count"] = 0;
					["t"] = "UfoEnemy";
				};
			};
			["time"] = 12;
			["UfoEnemy"] = 0;
			["MechanicZombieEnemy"] = 0;
		};
		[2] = {
			["GroundMarsEnemy"] = 4;
			["MechanicAngryEnemy"] = 0;
			["time"] = 15;
			["PlaneAngryEnemy"] = 3;
			["enemies"] = {
				[3] = {
					["count"] = 4;
					["t"] = "GroundMarsEnemy";
				};
				[2] = {
					["count"] = 0;
					["t"] = "MechanicAngryEnemy";
				};
				[1] = {
					["t"] = "PlaneAngryEnemy";
					["count"] = 0;
				};
			};
		};
		[17] = {
			["YetiAngryEnemy"] = 4;
			["time"] = 8;
			["YetiEnemy"] = 8;
			["enemies"] = {
				[2] = {
					["count"] = 4;
					["t"] = "YetiAngryEnemy";
				};
				[1] = {
					["count"] = 5;
					["t"] = "YetiEnemy";
				};
			};
		};
		[21] = {
			["MechanicEnemy"] = 15;
			["PlaneAngryEnemy"] = 0;
			["enemies"] = {
				[2] = {
					["count"] = 5;
					["t"] = "MechanicEnemy";
				};
				[3] = {
					["t"] = "CloudAngryEnemy";
					["count"] = 0;
				};
				[1] = {
					["count"] = 2;
					["t"] = "PlaneAngryEnemy";
				};
			};
			["CloudAngryEnemy"] = 0;
			["time"] = 12;
		};
		[20] = {
			["time"] = 15;
			["GullZombieEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["count"] = 2;
					["t"] = "PlaneEnemy";
				};
				[2] = {
					["t"] = "GullZombieEnemy";
					["count"] = 0;
				};
			};
		};
		[15] = {
			["BeeAngryEnemy"] = 3;
			["BeeZombieEnemy"] = 5;
			["GullEnemy"] = 0;
			["enemies"] = {
				[1] = {
					["count"] = 0;
					["t"] = "GullEnemy";
				};
				[3] = {
					["count"] = 3;
					["t"] = "BeeZombieEnemy";
				};
				[2] = {
					["t"] = "BeeAngryEnemy";
					["count"] = 3;
				};
			};
			["time"] = 10;
		};
		[7] = {
			["KidAngryEnemy"] = 3;
			["enemies"] = {
				[4] = {
					["count"] = 2;
					["t"] = "BalloonEnemy";
				};
				[2] = {
					["count"] = 3;
					["t"] = "KidAngryEnemy";
				};
				[3] = {
					["t"] = "FlyEnemy";
					["count"] = 0;
				};
				[1] = {
					["t"] = "DinoEnemy";
					["count"] = 0;
				};
			};
			["DinoEnemy"] = 0;
			["FlyEnemy"] = 0;
			["BalloonEnemy"] = 2;
			["time"] = 15;
		};
		[14] = {
			["enemies"] = {
				[1] = {
					["t"] = "BeeEnemy";
					["count"] = 2;
				};
			};
			["time"] = 10;
		};
		[13] = {
			["GullAngryEnemy"] = 2;
			["GroundEnemy"] = 5;
			["enemies"] = {
				[4] = {
					["count"] = 0;
					["t"] = "GullAngryEnemy";
				};
				[1] = {
					["t"] = "FlyZombieEnemy";
					["count"] = 3;
				};
				[2] = {
					["count"] = 5;
					["t"] = "GroundEnemy";
				};
				[3] = {
					["count"] = 0;
					["t"] = "PlaneAngryEnemy";
				};
			};
			["PlaneAngryEnemy"] = 0;
			["time"] = 10;
		};
		[18] = {
			["DinoEnemy"] = 2;
			["time"] = 15;
			["enemies"] = {
				[1] = {
					["t"] = "DinoEnemy";
					["count"] = 2;
				};
			};
		};
		[11] = {
			["FlyZombieEnemy"] = 0;
			["SwimmerEnemy"] = 2;
			["FlyEnemy"] = 3;
			["time"] = 15;
			["enemies"] = {
				[2] = {
					["t"] = "SwimmerEnemy";
					["count"] = 2;
				};
				[1] = {
					["t"] = "GullEnemy";
					["count"] = 0;
				};
				[3] = {
					["t"] = "FlyZombieEnemy";
					["count"] = 0;
				};
				[4] = {
					["t"] = "FlyEnemy";
					["count"] = 3;
				};
			};
			["GullEnemy"] = 0;
		};
		[22] = {
			["time"] = 12;
			["enemies"] = {
				[1] = {
					["t"] = "MechanicAngryEnemy";
					["count"] = 4;
				};
			};
		};
		[9] = {
			["enemies"] = {
				[1] = {
					["t"] = "BalloonZombieEnemy";
					["count"] = 2;
				};
				[2] = {
					["count"] = 3;
					["t"] = "CloudEnemy";
				};
			};
			["time"] = 12;
			["BalloonZombieEnemy"] = 2;
			["CloudEnemy"] = 3;
		};
		[1] = {
			["AlienEnemy"] = 2;
			["enemies"] = {
				[1] = {
					["count"] = 2;
					["t"] = "AlienEnemy";
				};
				[2] = {
					["t"] = "UfoEnemy";
					["count"] = 5;
				};
			};
			["time"] = 15;
			["UfoEnemy"] = 5;
		};
	};
	["name"] = "pelko strikes back";
	["rooms"] = {
		["RoomShooter"] = false;
		["RoomRentable4"] = false;
		["RoomFreeze"] = false;
		["RoomHeal4"] = false;
		["RoomMine"] = false;
		["RoomShooter4"] = false;
		["RoomRentable"] = false;
		["BulletHaloOneShot3"] = false;
		["RoomHeal5"] = true;
		["RoomMine2"] = false;
		["RoomMine4"] = false;
		["RoomFreeze3"] = false;
		["RoomRentable5"] = true;
		["RoomShooter5"] = true;
		["RoomHeal2"] = false;
		["FreezeOneShot"] = false;
		["RoomRentable3"] = false;
		["RoomHeal"] = false;
		["RoomHeal3"] = false;
		["RoomMine3"] = false;
		["RoomShooter3"] = false;
		["RoomMine5"] = true;
		["RoomFreeze2"] = false;
		["RoomFreeze5"] = true;
		["BulletHaloOneShot4"] = true;
		["BulletHaloOneShot2"] = false;
		["RoomShooter2"] = false;
		["RoomRentable2"] = false;
		["BulletHaloOneShot"] = false;
		["RoomFreeze4"] = false;
	};
}
return obj1
