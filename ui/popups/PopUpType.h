#pragma once

// How a popup opens: a parents popup after 0.2 s, a child popup one frame later.
enum class PopUpType : int { parents = 0, child = 1 };
