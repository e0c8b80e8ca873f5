-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["DIRECTION"] = 0.5;
	["LIFE MAX"] = 0.40816326530612;
	["EMISSION"] = 0;
	["G START"] = 110.58673469388;
	["Particle Name"] = "bullet_explode_orange";
	["G END"] = 87.168367346939;
	["SPEED MAX"] = 275.51020408163;
	["R START"] = 249.79591836735;
	["B END"] = 85.867346938776;
	["B START"] = 16.913265306122;
	["A END"] = 255;
	["R END"] = 251.09693877551;
	["SPREAD"] = 6.2831853071796;
	["GRAVITY MAX"] = 1;
	["LIFE MIN"] = 0.20408163265306;
	["GRAVITY MIN"] = 1;
	["A START"] = 52.040816326531;
	["SIZE START"] = 0.10714285714286;
	["SIZE END"] = 0;
	["SPEED MIN"] = 86.734693877551;
}
return obj1
