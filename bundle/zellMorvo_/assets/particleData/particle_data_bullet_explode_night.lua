-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["LIFE MAX"] = 0.40816326530612;
	["G START"] = 236.78571428571;
	["B START"] = 0;
	["SPEED MIN"] = 86.734693877551;
	["R START"] = 255;
	["GRAVITY MAX"] = 1;
	["R END"] = 46.836734693878;
	["B END"] = 193.85204081633;
	["GRAVITY MIN"] = 1;
	["SIZE END"] = 0;
	["SPREAD"] = 6.2831853071796;
	["SIZE START"] = 0.10714285714286;
	["SPEED MAX"] = 275.51020408163;
	["G END"] = 240.6887755102;
	["Particle Name"] = "bullet_explode_night";
	["A END"] = 255;
	["A START"] = 52.040816326531;
	["DIRECTION"] = 0.5;
	["LIFE MIN"] = 0.20408163265306;
	["EMISSION"] = 0;
}
return obj1
