-- Persistent Data
local multiRefObjects = {

} -- multiRefObjects
local obj1 = {
	["R START"] = 239.38775510204;
	["SIZE END"] = 0;
	["GRAVITY MAX"] = 1;
	["R END"] = 160.02551020408;
	["LIFE MIN"] = 0.20408163265306;
	["B START"] = 235.48469387755;
	["Particle Name"] = "bullet_explode_pink";
	["EMISSION"] = 0;
	["SPEED MAX"] = 275.51020408163;
	["A START"] = 55;
	["B END"] = 29.923469387755;
	["A END"] = 255;
	["SPREAD"] = 6.2831853071796;
	["LIFE MAX"] = 0.40816326530612;
	["SIZE START"] = 0.10714285714286;
	["SPEED MIN"] = 86.734693877551;
	["G START"] = 96.275510204082;
	["GRAVITY MIN"] = 1;
	["G END"] = 210.76530612245;
	["DIRECTION"] = 0.5;
}
return obj1
