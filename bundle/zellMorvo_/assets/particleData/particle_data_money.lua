-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["A START"] = 128;
	["LIFE MIN"] = 0.35714285714286;
	["B END"] = 143.11224489796;
	["GRAVITY MIN"] = 1;
	["Particle Name"] = "money";
	["SIZE END"] = 0.97959183673469;
	["SPEED MIN"] = 100;
	["R END"] = 70.255102040816;
	["B START"] = 0;
	["LIFE MAX"] = 0.73979591836735;
	["R START"] = 0;
	["DIRECTION"] = 4.7444460482785;
	["G START"] = 255;
	["SPREAD"] = 0;
	["SIZE START"] = 1;
	["A END"] = 0;
	["GRAVITY MAX"] = 1;
	["G END"] = 166.5306122449;
	["EMISSION"] = 0;
	["SPEED MAX"] = 100;
}
return obj1
