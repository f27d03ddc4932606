#pragma once
// Adds the save state to the state dump: `balances` {coin, diamond, shownCoin, shownDiamond} and
// `inventory` {owned: {KEY: {level, copies}} for every owned weapon, selectWeaponKey} (each null
// while its singleton does not exist; reading the dump never creates one). Call once at start-up.
void RegisterSaveStateDump();
