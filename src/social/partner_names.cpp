/*
 * Holds one fixed table of player names and hands it out by constant reference. The multicoop
 * constructor copies the whole table into its own list of strings, while ServingCounter::arrive
 * picks a single entry at random for a customer's name tag. These readers go by kPartnerNameCount
 * or the array's own size, so the header's count and the table must change together.
 */
#include "social/partner_names.h"

namespace social {

// The views point at string literals and the array is static, so the reference and any view copied
// from it stay valid for the whole run. Being constexpr, the table is built at compile time and
// needs no first-call setup. A list longer than kPartnerNameCount does not compile, but a shorter
// one does and fills the end with empty views, which a draw could then pick as a blank name.
// Repeats count in a random draw: three of the 210 indexes lead to Hawk.
const std::array<std::string_view, kPartnerNameCount>& partner_names() {
  // The names are a table, filled line by line.
  // clang-format off
  static constexpr std::array<std::string_view, kPartnerNameCount> kNames = {
    "Wanderer42", "PixelPioneer1", "CyberStorm99", "NovaKnight21", "QuantumQuest", "Panda007",
    "StardustSprinter", "Lunar55", "NebulaNinja88", "CosmicCrafter", "Chris 12", "SolarSamurai34",
    "Digital Druid", "CyberSorcerer67", "VirtualVanguard", "TechnoTrekker89", "Hero22", "Tommy12", "NeonNomad",
    "DigiDestined73", "EtherElf", "GalacticGuard1an", "HorizonHunter", "StarSage", "PixelPaladin",
    "Navigator10", "Cosmic Commander25", "AstroAssassin", "SolarSentinel77", "DigitalDreamer", "CyberCrusader",
    "Virtual Voyager", "TechnoTactician", "HoloHarbinger", "PixelPredator", "NeonNinja", "DigiDefender",
    "EtherEagle", "GalacticGladiator", "HorizonHero", "StarStrider", "PixelPioneer", "Nomad11",
    "CosmicConqueror", "AstroArcher", "SolarSorcerer", "DigitalDynamo", "CyberChampion", "VirtualViking",
    "TechnoTiger", "HoloHawk", "Phantom 99", "NeonNavigator", "DigiDuelist", "EtherEnchanter", "Guardian2",
    "Hawk", "Seeker99", "Pirate", "Necromancer56", "Cyborg", "Shogun", "Dragon xx", "Viper", "Tyrant", "Hunter",
    "Nymph!!", "Guru101", "Hustler", "Sentinel", "Pilot", "Savior", "Daredevil", "Charger", "Templar", "Hound",
    "Nomad", "Dominator", "Elf", "Gazer", "Shaman", "Phantom11", "Cleric 555", "Avenger", "Spartan", "Defender",
    "Strider09", "Navigator00", "Champion", "Voyager", "Gladiator", "Hero", "Predator", "Enchanter", "Defender",
    "Duelist1998", "Tiger2024", "Druid 959", "Voyager 88", "Hawk", "Eagle3", "Gladiator", "Gazer", "Guru",
    "Hawk", "Nomad44", "Archer 10", "NeonNavigator10", "Crusader66", "Pioneer6", "RogueRider77",
    "MysticMarauder12", "QuantumKnight88", "LunarLancer45", "CyberSavant23", "PixelPunisher9", "StarSkipper202",
    "AstroAdept73", "CosmicCrazeX", "EtherWarden67", "DigitalPaladin84", "HoloHunter34", "NeonWarlock56",
    "PhantomStalker77", "TechnoTactician55", "SolarSorceress", "NovaNinja88", "QuantumWanderer",
    "CosmicCaster99", "CyberCommanderX", "PixelPredator101", "AstroAssassin57", "SolarSentry76", "HoloHeroic",
    "CyberSlayer42", "EtherEnforcer13", "StarSeeker69", "CosmicChampion9", "NovaNomad37", "HoloHarbinger45",
    "NeonNavigator21", "SolarShaman99", "PixelProphet52", "TechnoWarden77", "VirtualValkyrie",
    "QuantumQuester22", "LunarLynx33", "DigitalDestroyer19", "NeonNova84", "CosmicCrusader9", "HoloHavoc13",
    "EtherExplorer44", "Starstrider72", "CyberSentinel50", "PixelPhantom", "QuantumQuasar", "CyberStormer81",
    "SolarSamurai21", "DigiDynamo93", "NeonNinja07", "NovaViking19", "HoloHunter9", "EtherPhoenix",
    "GalacticGuardian42", "LunarLancerX", "StarSailor101", "DigitalDuelist66", "TechnoTracker88",
    "PhantomWraith77", "SolarShadow99", "PixelParagon", "CyberCommander43", "HorizonHerald55", "NovaNightmare",
    "QuantumRanger27", "PixelPhantom33", "NeonNomad84", "CyberSorceress", "LunarLegend21", "TechnoTitanX",
    "EtherEmissary7", "SolarStrider13", "DigitalDisciple", "CosmicConqueror9", "PhantomProphet66", "HoloHawk77",
    "QuantumPaladin98", "NovaNavigator32", "PixelPathfinder", "TechnoTiger44", "SolarSage73", "EtherElite",
    "CyberChallenger", "HorizonHunterX", "GalacticGuardian2", "LunarLegend44", "NeonNecromancer77",
    "StarStriker13", "QuantumCrusader19", "CyberSamurai88", "TechnoTerminator", "PhantomFury21",
    "SolarSentry45", "AstroArcher66", "CosmicChampionX", "EtherRider99", "NeonNovaKnight", "HoloHorizon34",
    "PixelPriestess", "NovaWarden55"};
  // clang-format on
  return kNames;
}

}  // namespace social
