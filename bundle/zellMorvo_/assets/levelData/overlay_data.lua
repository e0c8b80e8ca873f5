-- The story card shown over each level before play, keyed by the level's short id, and the last card.
overlay_data = {
	['1_0'] = {
		img = {"help_screen_1", "help_screen_2", "help_screen_3", "help_screen_4", "help_screen_5", "help_screen_6", "help_screen_7", "help_screen_8", "help_screen_9", "help_screen_10", "help_screen_11", "help_screen_12", "help_screen_13"},
		text = "Build rooms to protect your hotel from the birds. Oh, they've got bombs.",
		textColor = {0, 0, 0},
	},
	['1_1'] = {
		img = {"level_overlay_1_1"},
		text = "Welcome aboard! I'm Mr. Pelko, owner of this fine establishment and, as of today, your employer. Keep the rooms full, keep the guests paying and keep those dreadful gulls off my roof. Every room pays its rent on the beat.",
	},
	['1_2'] = {
		img = {"level_overlay_1_2"},
		text = "Good news: the board approved a small security budget. This is a gun room. It shoots at whatever comes near, on its own beat. Mind the kids, though. They climb the walls and kick the plaster off.",
	},
	['1_3'] = {
		img = {"level_overlay_1_3"},
		text = "A mine launcher! It lobs a little bomb that waits on the ground until something steps on it. Efficient and discreet. Try not to wonder why a hotel needs one. The insurance people didn't ask, and I see no reason why you should.",
	},
	['1_4'] = {
		img = {"level_overlay_1_4"},
		text = "Storm clouds, in the desert. Most unusual. They throw lightning at the hotel, which is frankly rude. I've had a hospital installed: it patches up damaged rooms one at a time, the oldest first. Keep it standing and it will keep you open.",
	},
	['1_5'] = {
		img = {"level_overlay_1_5"},
		text = "You're too good at this. My accountant says a ruined hotel pays better than a full one, so I've hired some help of my own: a very large cloud. If the birds can't bring the place down, I'll do it myself. Nothing personal.",
	},
	['2_1'] = {
		img = {"level_overlay_2_1"},
		text = "A new coast, a new hotel and a new insurance policy. Rooms with coffee machines, bigger guns, the works. Watch the swimmers: they crawl out of the sea and straight up your walls. They have no reservation. I certainly didn't make one.",
	},
	['2_2'] = {
		img = {"level_overlay_2_2"},
		text = "Pool party! Half the coast is coming, and none of them are guests. You have twenty-five seconds of quiet. Build something loud. I'll be watching from the yacht.",
	},
	['2_3'] = {
		img = {"level_overlay_2_3"},
		text = "Balloons. Big, slow and full of something that goes bang. Shoot them before they land, or don't, I'm easy. Sunscreen is on the house, as long as there is a house.",
	},
	['2_4'] = {
		img = {},
		text = " ",
	},
	['2_5'] = {
		img = {"level_overlay_2_5"},
		text = "Meet my friend the crab. He's big, he's angry and he's very well paid. Ice rooms freeze whatever they hit for a few beats. It won't stop him for long. Good.",
	},
	['3_1'] = {
		img = {"level_overlay_3_1"},
		text = "Up in the mountains the air is fresh and the bees are killers. I didn't breed them, whatever the papers say. They hover, they spit and they take a lot of shooting.",
	},
	['3_2'] = {
		img = {"level_overlay_3_2"},
		text = "Yetis. Real ones. They walk straight for the lobby and stop for nothing smaller than a wall.",
	},
	['3_3'] = {
		img = {},
		text = "",
	},
	['3_4'] = {
		img = {"level_overlay_3_3"},
		text = "A one-shot room goes off once, when the beat reaches it. Dramatic. Final.",
	},
	['3_5'] = {
		img = {"level_overlay_3_5"},
		text = "The saw mill down the valley has lent me its finest machine. It will be cutting straight through your lobby. Timber!",
	},
	['4_1'] = {
		img = {"level_overlay_4_1"},
		text = "Night falls on Villainsville. The mechanics here fix anything for a price, and I've paid them to take you apart.",
	},
	['4_2'] = {
		img = {"level_overlay_4_2"},
		text = "Keep the lights on and the ice cold. Tonight the whole zoo comes to call.",
	},
	['4_3'] = {
		img = {"level_overlay_4_3"},
		text = "Budget cuts. You get the cheap rooms and the cheap guns. The rats are not on a budget, and neither is anything else out there.",
	},
	['4_4'] = {
		img = {},
		text = " ",
	},
	['4_5'] = {
		img = {"level_overlay_4_5"},
		text = "I've bought a plane. It drops bombs, every beat or so. I'd find some shelter if I were you, but I doubt there's any left.",
	},
	['5_1'] = {
		img = {"level_overlay_5_1"},
		text = "Mars. Nobody will hear your hotel fall down up here.",
	},
	['5_2'] = {
		img = {"level_overlay_5_2"},
		text = "The locals are curious about our little hotel. They zap first and ask questions later. Much later.",
	},
	['5_3'] = {
		img = {},
		text = " ",
	},
	['5_4'] = {
		img = {"level_overlay_5_4"},
		text = "No guns this time. Blow yourself up and make it count.",
	},
	['5_5'] = {
		img = {"level_overlay_5_5"},
		text = "This is it. My moon-sized weapon is aimed at your lobby. If this doesn't bring the place down, nothing will, and I shall have to admit defeat. Fire!",
	},
	['game_over'] = {
		img = {"level_overlay_end"},
		text = "Fine. You win. The hotels are yours: every room, every gull and every bill. I'm retiring somewhere with no guests at all.",
		title = "Victory!",
	},
}
