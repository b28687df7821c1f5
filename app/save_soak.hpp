#pragma once
// A developer mode (--save-soak) for the kill test, scripts/kill-test: the game runs as usual and
// after every frame saves one more "generation" of progress through the menu's own uloz_hru, then
// prints "save-soak: saved G" on stdout (flushed), so a process killed at any moment has told how far
// it got; "save-soak: not saved G" when that save failed (a full disk, another copy keeping progress).
// Generation G is stored as levelka 1 + G % 20, score entry i = G + i and star entry i = bit i of G: a store
// that mixed two saves, or lost one, cannot pass for any generation.
//
// On start it reads the stored progress back through nacitaj_hru and prints "save-soak: loaded G",
// "save-soak: fresh" when nothing was stored, or "save-soak: damaged progress" (and the run fails).
namespace app {

class SaveSoak {
  public:
    // Reads what is stored; false when it holds no valid generation (the message is printed).
    bool start();
    // Saves the next generation.
    void after_frame();

  private:
    int generation_ = 0;
};

}  // namespace app
