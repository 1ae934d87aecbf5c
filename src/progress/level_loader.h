#pragma once
// The progress store handle: one per component, mirroring the persisted keys in fields.
//
// Each field is current only right after its own load; writers load, change and save in one step. Loads
// leave a field untouched when its key is absent (or holds another kind of value); saves write
// unconditionally and never flush.
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace progress {

class LevelLoader {
 public:
  int level = 0;
  int flevel = 0;
  int fakelvl = 1;
  int stage = 1;
  int fakestage = 0;
  int lost = 0;
  std::string playername = "LoneRanger";
  std::string otherplname = "NPC";
  int othersprite = 0;
  int oursprite = 0;
  int key = 0;
  int trophy = 0;
  int tmpkey = 0;
  int tmptrophy = 0;
  int gem = 50;
  int tmpgem = 0;
  int gamefinish = 0;
  int deck1 = 0;
  int deck2 = 1;
  int deck3 = 2;
  int deck4 = 3;
  int skilltree = 0;
  int claim = 1;
  int claimon = 0;
  int tut = 50;
  int tutmenu = 0;
  float hp = 75.0f;

  void LoadLevel();
  void SaveLevel();
  void Loadlost();
  void Savelost();
  void Loadtut();
  void Savetut();
  void Loadtutm();
  void Savetutm();
  void Loadhp();
  void Savehp();
  void LoadfLevel();
  void SavefLevel();
  void LoadfakeLevel();
  void SavefakeLevel();
  void LoadStage();
  void SaveStage();
  void LoadfStage();
  void SavefStage();
  void Loadkey();
  void Savekey();
  void LoadTrophy();
  void SaveTrophy();
  void Loadtmpkey();
  void Savetmpkey();
  void Loadtmptrophy();
  void Savetmptrophy();
  void Loadtmpgem();
  void Savetmpgem();
  void Loadgem();
  void Savegem();
  void Loadothersprite();
  void Saveothersprite();
  void Loadoursprite();
  void Saveoursprite();
  void Loadplname();
  void Saveplname();
  void Loadotherplname();
  void Saveotherplname();
  void Loaddeck1();
  void Savedeck1();
  void Loaddeck2();
  void Savedeck2();
  void Loaddeck3();
  void Savedeck3();
  void Loaddeck4();
  void Savedeck4();
  void Loadgf();
  void Savegf();
  void Loadskillt();
  void Saveskillt();
  void Loadclaim();
  void Saveclaim();
  void Loadclaim1();
  void Saveclaim1();

  // Every persisted field with its key, in declaration order; for tools that list or dump all progress.
  struct Field {
    std::string_view key;
    std::variant<int LevelLoader::*, float LevelLoader::*, std::string LevelLoader::*> member;
  };
  static std::span<const Field> fields();
};

}  // namespace progress
