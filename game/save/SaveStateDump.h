#pragma once
// Adds the save state to the state dump: `balances` {coin, diamond, shownCoin, shownDiamond}
// (null while no PlayerInfo exists; reading the dump never creates one). Call once at start-up.
void RegisterSaveStateDump();
