#pragma once

// The kinds of advert a provider may hold.
enum class ADType : int { Intertitial = 0, Reward = 1, Banner = 2, Native = 3, AppOpen = 4 };
