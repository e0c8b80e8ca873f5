-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["A END"] = 255;
	["EMISSION"] = 0;
	["GRAVITY MIN"] = 1;
	["B START"] = 9.1071428571429;
	["SPEED MIN"] = 86.734693877551;
	["R END"] = 63.75;
	["LIFE MAX"] = 0.40816326530612;
	["B END"] = 113.1887755102;
	["R START"] = 183.44387755102;
	["Particle Name"] = "bullet_explode_green";
	["DIRECTION"] = 0.5;
	["LIFE MIN"] = 0.20408163265306;
	["SIZE END"] = 0;
	["G START"] = 247.19387755102;
	["A START"] = 52.040816326531;
	["SPREAD"] = 6.2831853071796;
	["G END"] = 231.58163265306;
	["SPEED MAX"] = 275.51020408163;
	["SIZE START"] = 0.10714285714286;
	["GRAVITY MAX"] = 1;
}
return obj1
