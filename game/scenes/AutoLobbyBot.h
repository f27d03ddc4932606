#pragma once
// The --autoplay bot's lobby side. It plays the lobby through its named controls (eng::Input::
// SetControl: a finger's press at the control's centre) and reads the save to decide. When it
// arrives, the run before it is closed in the AutoPlayRecord; with --autoplay-runs N the program
// ends once N runs are in.
//
// Every few frames it presses the control of the first step in Steps() that applies: a step applies
// when a screen shows its control (Input::HasControl) and its condition holds. The table, in order:
// popups first (the rating prompt, the level compensation, the tutorial's reward), the lobby's
// tutorial chain, the spending a sensible player does before a run (SpendingSteps()), then starting
// the run: the in-play tutorial on a fresh store, else the highest open stage of the stage popup.
// A spending step names the page its control lives on; the bot turns to that page first.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

class AutoLobbyBot : public eng::Behaviour {
 public:
  struct Step {
    Step(std::string n, std::string c, int p, std::function<bool()> w, std::function<std::string()> f = {})
        : name(std::move(n)), control(std::move(c)), page(p), when(std::move(w)), controlFn(std::move(f)) {}
    std::string name;                        // what the report calls it
    std::string control;                     // the control it presses
    int page = -1;                           // the lobby page (0..4) the control lives on; -1: anywhere
    std::function<bool()> when;              // empty: whenever the control shows
    std::function<std::string()> controlFn;  // set: names the control now (empty: none), over `control`
  };

  int pressEvery = 30;  // frames between two presses (a popup has faded in, a page has turned)

  // The whole table, in order of precedence.
  static std::vector<Step> Steps();
  // What a sensible player buys before a run: upgrades the equipped weapon, then every other weapon
  // whose upgrade is paid for (each level adds to the inventory bonus), opens a gold box with
  // diamonds and a coin box the balance pays for, equips the strongest owned weapon. Rows whose
  // control no screen declares are skipped until one does.
  static std::vector<Step> SpendingSteps();

  void Start() override;
  void Update() override;

 private:
  // Presses `control` now and lets go on the next frame.
  void Press(const std::string& control);

  std::vector<Step> steps_;
  std::set<std::string> missing_;  // steps whose page was looked at and showed no control, this visit
  int frame_ = 0;
  int lastPress_ = -1000;
  std::string released_;  // the control pressed last, let go on the next frame
};
