#pragma once
// The one-line status the runner prints once per simulated second:
//   t=10 scene=GamePlay money=1000 xp=1 health=100 stamina=1000 fullness=99 hydration=98 mode=Free
//        task=1:1 pos=5.42,0,0 yaw=90 tool=Free looking=Box notice=- day=0 clock=08:21
// task is the assigned task as <ID>:<objectives still needed>.
// pos is the player's position (its feet) and yaw its heading in degrees,
// [0, 360), 90 along +x; both rounded to two decimals. tool is the tool in
// hand. looking is the name of the item (else the placed equipment) the
// player looks at, notice the text of the HUD's notice panel while it is up;
// either reads "-" when there is none, and is written in double quotes, with
// \" \\ \n and \xNN escapes, when it holds a space, '=', '"', '\' or a control
// character:  looking="Plastic Barrel Trash" notice="Clean Needed!"
// day is the day counter and clock the time of day (hh:mm) of the day clock.
// A value whose component is not in the scene reads "-".

#include <string>

#include "engine/engine.h"

std::string StatusLine(int second, engine::Engine& engine);
