-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["LIFE MIN"] = 0.20408163265306;
	["LIFE MAX"] = 0.40816326530612;
	["GRAVITY MIN"] = 1;
	["B END"] = 217.27040816327;
	["DIRECTION"] = 0.5;
	["SPEED MIN"] = 86.734693877551;
	["SPEED MAX"] = 275.51020408163;
	["SIZE END"] = 0;
	["Particle Name"] = "bullet_explode_blue";
	["R END"] = 84.566326530612;
	["R START"] = 7.8061224489796;
	["A END"] = 255;
	["SPREAD"] = 6.2831853071796;
	["B START"] = 244.59183673469;
	["SIZE START"] = 0.10714285714286;
	["EMISSION"] = 0;
	["G START"] = 244.59183673469;
	["A START"] = 155;
	["G END"] = 131.40306122449;
	["GRAVITY MAX"] = 1;
}
return obj1
