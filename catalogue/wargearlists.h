#pragma once
// Check lists that several entries offer, items in the order shown.

#include <QStringList>

namespace catalogue {

const QStringList &nobWargear();      // Warboss, Nobs: 26 items
const QStringList &mekboyWargear();   // Mekboys: 26 items
const QStringList &dokWargear();      // Mad Dok, Painboss: 23 items
const QStringList &bigMekWargear();   // Big Mek: 31 items
const QStringList &shortNobWargear(); // Nobs without mega armour, mega boosta, chucka: 23 items
const QStringList &slaverWargear();   // Slavers: 22 items
const QStringList &trukkUpgrades();   // Wartrukks: 11 upgrades
const QStringList &wagonUpgrades();   // Battlewagon, looted tanks: 11 upgrades, with "Spikes 'n blades"

} // namespace catalogue
