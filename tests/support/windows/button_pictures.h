/*
 * Holds a constant list of bare file names, to which a user adds the folder and the extension
 * before opening a picture.
 */
#pragma once
// The names of every button picture the side panel loads ("Bmp\Menu\" + name + ".bmp").
#include <string>
#include <vector>

// As an inline variable the list is one object for the whole program; a plain const vector would
// be built again in each source.
inline const std::vector<std::string> SidePanelPictureNames = {
    "stav",     "pareni",    "zabitm",    "samec",     "samice",   "zabitv",   "postavit",  "bvelka",
    "zatravnit", "odstrelit", "spalit",   "zavodnit",  "pes",      "jittam",   "vzitse",    "darekk",
    "rozejitse", "rozvestse", "diten",    "svatbam",   "svatbas",  "svatbav",  "darekm",    "dareks",
    "darekv",   "dite1",     "dite2",     "dite3",     "dite4",    "dite5",    "penizet",   "penizem",
    "penizec",  "zu",        "pujcit",    "vratit",    "pujcitv",  "vratitv",  "delnik",    "elektr",
    "vodar",    "veter",     "najmout",   "propustit", "propustitv", "pmin",   "pozemekk",  "pozemekp",
    "darovat",  "noviny",    "jidlo",     "opravitvse", "statici",
};
