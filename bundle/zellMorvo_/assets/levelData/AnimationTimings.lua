-- Enemy animation frame lists. Each entry is one step of the animation's rate, so a frame that repeats
-- stays on screen longer. Names ending in .png are frames of the enemies atlas; names ending in .svg are
-- boss art under boss/.

childRunAnimation = {
	"child_run_1.png", "child_run_1.png", "child_run_1.png", "child_run_1.png", "child_run_2.png",
	"child_run_2.png", "child_run_3.png", "child_run_3.png", "child_run_3.png", "child_run_4.png",
	"child_run_4.png", "child_run_5.png", "child_run_5.png", "child_run_5.png", "child_run_5.png",
	"child_run_6.png", "child_run_6.png", "child_run_7.png", "child_run_7.png", "child_run_7.png",
	"child_run_8.png", "child_run_8.png",
}
childHitAnimation = {
	"child_hit_1.png", "child_hit_1.png", "child_hit_1.png", "child_hit_1.png", "child_hit_2.png",
	"child_hit_2.png", "child_hit_2.png", "child_hit_3.png", "child_hit_3.png", "child_hit_3.png",
}
childJumpAnimation = {
	"child_jump_1.png", "child_jump_1.png", "child_jump_1.png", "child_jump_2.png",
}
childAngryRunAnimation = {
	"child_red_run_1.png", "child_red_run_1.png", "child_red_run_1.png", "child_red_run_1.png",
	"child_red_run_2.png", "child_red_run_2.png", "child_red_run_3.png", "child_red_run_3.png",
	"child_red_run_3.png", "child_red_run_4.png", "child_red_run_4.png", "child_red_run_5.png",
	"child_red_run_5.png", "child_red_run_5.png", "child_red_run_5.png", "child_red_run_6.png",
	"child_red_run_6.png", "child_red_run_7.png", "child_red_run_7.png", "child_red_run_7.png",
	"child_red_run_8.png", "child_red_run_8.png",
}
childAngryHitAnimation = {
	"child_red_hit_1.png", "child_red_hit_1.png", "child_red_hit_1.png", "child_red_hit_1.png",
	"child_red_hit_2.png", "child_red_hit_2.png", "child_red_hit_2.png", "child_red_hit_3.png",
	"child_red_hit_3.png", "child_red_hit_3.png",
}
childAngryJumpAnimation = {
	"child_red_jump_1.png", "child_red_jump_1.png", "child_red_jump_1.png", "child_red_jump_2.png",
}
alienHitAnimation = {
	"alien_hit_1.png", "alien_hit_1.png", "alien_hit_2.png", "alien_hit_2.png", "alien_hit_3.png",
	"alien_hit_3.png", "alien_hit_3.png", "alien_hit_3.png", "alien_hit_4.png", "alien_hit_4.png",
	"alien_hit_4.png", "alien_hit_4.png", "alien_hit_5.png", "alien_hit_5.png", "alien_hit_5.png",
	"alien_hit_5.png", "alien_hit_4.png", "alien_hit_4.png", "alien_hit_4.png", "alien_hit_4.png",
}
mechanicHitAnimation = {
	"mechanic_hit_1.png", "mechanic_hit_1.png", "mechanic_hit_1.png", "mechanic_hit_1.png",
	"mechanic_hit_2.png", "mechanic_hit_2.png", "mechanic_hit_2.png", "mechanic_hit_3.png",
	"mechanic_hit_3.png", "mechanic_hit_3.png",
}
gulAnimation = {
	"gul_1.png", "gul_2.png", "gul_3.png", "gul_4.png", "gul_5.png", "gul_6.png", "gul_7.png", "gul_8.png",
	"gul_9.png", "gul_10.png",
}
gulAngryAnimation = {
	"gul_red0001.png", "gul_red0002.png", "gul_red0003.png", "gul_red0004.png", "gul_red0005.png",
	"gul_red0006.png", "gul_red0007.png", "gul_red0008.png", "gul_red0009.png", "gul_red0010.png",
}
balloonAnimation = {
	"hot_air.png",
}
alienRunAnimation = {
	"alien_run_1.png", "alien_run_1.png", "alien_run_1.png", "alien_run_2.png", "alien_run_2.png",
	"alien_run_2.png", "alien_run_3.png", "alien_run_3.png", "alien_run_3.png", "alien_run_2.png",
	"alien_run_2.png", "alien_run_2.png",
}
swimmerRunAnimation = {
	"swimmer_run_1.png", "swimmer_run_1.png", "swimmer_run_2.png", "swimmer_run_2.png", "swimmer_run_3.png",
	"swimmer_run_3.png", "swimmer_run_4.png", "swimmer_run_4.png", "swimmer_run_5.png", "swimmer_run_5.png",
	"swimmer_run_6.png", "swimmer_run_6.png",
}
swimmerHitAnimation = {
	"swimmer_hit_1.png", "swimmer_hit_1.png", "swimmer_hit_1.png", "swimmer_hit_1.png", "swimmer_hit_2.png",
	"swimmer_hit_2.png", "swimmer_hit_2.png", "swimmer_hit_3.png", "swimmer_hit_3.png", "swimmer_hit_3.png",
}
mechanicRunAnimation = {
	"mechanic_run_1.png", "mechanic_run_1.png", "mechanic_run_2.png", "mechanic_run_2.png",
	"mechanic_run_3.png", "mechanic_run_3.png", "mechanic_run_4.png", "mechanic_run_4.png",
	"mechanic_run_5.png", "mechanic_run_5.png", "mechanic_run_6.png", "mechanic_run_6.png",
}
yetiRunAnimation = {
	"yeti_run_1.png", "yeti_run_1.png", "yeti_run_1.png", "yeti_run_2.png", "yeti_run_2.png", "yeti_run_2.png",
	"yeti_run_3.png", "yeti_run_3.png", "yeti_run_3.png", "yeti_run_4.png", "yeti_run_4.png", "yeti_run_4.png",
	"yeti_run_5.png", "yeti_run_5.png", "yeti_run_5.png", "yeti_run_6.png", "yeti_run_6.png", "yeti_run_6.png",
}
yetiHitAnimation = {
	"yeti_hit_1.png", "yeti_hit_1.png", "yeti_hit_1.png", "yeti_hit_1.png", "yeti_hit_2.png", "yeti_hit_2.png",
	"yeti_hit_2.png", "yeti_hit_2.png", "yeti_hit_3.png", "yeti_hit_3.png", "yeti_hit_3.png", "yeti_hit_3.png",
}
dinoAnimation = {
	"dino_fly_1.png", "dino_fly_2.png", "dino_fly_3.png", "dino_fly_4.png", "dino_fly_5.png", "dino_fly_6.png",
	"dino_fly_5.png", "dino_fly_4.png", "dino_fly_3.png", "dino_fly_2.png",
}
planeAnimation = {
	"plane_fly_1.png", "plane_fly_2.png", "plane_fly_3.png", "plane_fly_4.png",
}
snakeBlueAnimation = {
	"snake_blue_run_1.png", "snake_blue_run_2.png", "snake_blue_run_3.png", "snake_blue_run_4.png",
	"snake_blue_run_5.png", "snake_blue_run_6.png",
}
snakeOrangeAnimation = {
	"snake_orange_run_1.png", "snake_orange_run_2.png", "snake_orange_run_3.png", "snake_orange_run_4.png",
	"snake_orange_run_5.png", "snake_orange_run_6.png",
}
snakeGreenAnimation = {
	"snake_green_run_1.png", "snake_green_run_2.png", "snake_green_run_3.png", "snake_green_run_4.png",
	"snake_green_run_5.png", "snake_green_run_6.png",
}
ratAnimation = {
	"rat_run_1.png", "rat_run_2.png", "rat_run_3.png", "rat_run_4.png",
}
ratGreenAnimation = {
	"rat_green_run_1.png", "rat_green_run_2.png", "rat_green_run_3.png", "rat_green_run_4.png",
}
cloudAnimation = {
	"cloud_idle_1.png", "cloud_idle_2.png", "cloud_idle_3.png", "cloud_idle_4.png", "cloud_idle_3.png",
	"cloud_idle_2.png",
}
cloudAttackAnimation = {
	"cloud_attack_1.png", "cloud_attack_2.png", "cloud_attack_3.png", "cloud_attack_4.png",
	"cloud_attack_5.png", "cloud_attack_6.png", "cloud_attack_7.png", "cloud_attack_8.png",
	"cloud_attack_9.png",
}
cloudAngryAnimation = {
	"cloud_angry_idle_1.png", "cloud_angry_idle_2.png", "cloud_angry_idle_3.png", "cloud_angry_idle_4.png",
	"cloud_angry_idle_3.png", "cloud_angry_idle_2.png",
}
cloudAngryAttackAnimation = {
	"cloud_angry_attack_1.png", "cloud_angry_attack_2.png", "cloud_angry_attack_3.png",
	"cloud_angry_attack_4.png", "cloud_angry_attack_5.png", "cloud_angry_attack_6.png",
	"cloud_angry_attack_7.png", "cloud_angry_attack_8.png", "cloud_angry_attack_9.png",
}
flyAnimation = {
	"fly_idle_1.png", "fly_idle_2.png", "fly_idle_3.png", "fly_idle_2.png",
}
flyAttackAnimation = {
	"fly_attack_1.png", "fly_attack_1.png", "fly_attack_1.png", "fly_attack_2.png", "fly_attack_2.png",
	"fly_attack_2.png", "fly_attack_3.png", "fly_attack_3.png", "fly_attack_3.png", "fly_attack_4.png",
	"fly_attack_4.png", "fly_attack_4.png", "fly_attack_5.png", "fly_attack_5.png", "fly_attack_5.png",
}
beeAnimation = {
	"bee_idle_1.png", "bee_idle_2.png", "bee_idle_3.png", "bee_idle_2.png",
}
beeAttackAnimation = {
	"bee_attack_1.png", "bee_attack_1.png", "bee_attack_1.png", "bee_attack_2.png", "bee_attack_2.png",
	"bee_attack_2.png", "bee_attack_3.png", "bee_attack_3.png", "bee_attack_3.png", "bee_attack_4.png",
	"bee_attack_4.png", "bee_attack_4.png", "bee_attack_5.png", "bee_attack_5.png", "bee_attack_5.png",
}
ufoAnimation = {
	"ufo_idle_1.png", "ufo_idle_2.png", "ufo_idle_3.png", "ufo_idle_4.png", "ufo_idle_5.png", "ufo_idle_6.png",
}
deathStarAnimation = {
	"boss_star_1.svg", "boss_star_2.svg", "boss_star_3.svg",
}
bossCrabIdleAnimation = {
	"boss_crab_idle_1.svg", "boss_crab_idle_2.svg", "boss_crab_idle_3.svg", "boss_crab_idle_2.svg",
}
bossCrabAttackAnimation = {
	"boss_crab_attack_1.svg", "boss_crab_attack_1.svg", "boss_crab_attack_1.svg", "boss_crab_attack_1.svg",
	"boss_crab_attack_2.svg", "boss_crab_attack_2.svg", "boss_crab_attack_2.svg", "boss_crab_attack_2.svg",
	"boss_crab_attack_3.svg", "boss_crab_attack_3.svg", "boss_crab_attack_3.svg", "boss_crab_attack_3.svg",
	"boss_crab_attack_4.svg", "boss_crab_attack_4.svg", "boss_crab_attack_4.svg", "boss_crab_attack_4.svg",
	"boss_crab_attack_5.svg", "boss_crab_attack_5.svg", "boss_crab_attack_5.svg", "boss_crab_attack_6.svg",
	"boss_crab_attack_6.svg", "boss_crab_attack_6.svg", "boss_crab_attack_6.svg", "boss_crab_attack_6.svg",
}
bossCrabLeftAnimation = {
	"boss_crab_left_1.svg", "boss_crab_left_2.svg", "boss_crab_left_3.svg", "boss_crab_left_4.svg",
}
bossCrabRightAnimation = {
	"boss_crab_right_1.svg", "boss_crab_right_2.svg", "boss_crab_right_3.svg", "boss_crab_right_4.svg",
}
