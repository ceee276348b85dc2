// Sounds and music. One piece of music is loaded at a time: the zone's or
// screen's, or a special piece that overrides it until stopSpecial.
#ifndef AUDIO_H
#define AUDIO_H

#include <SDL_mixer.h>

enum Son {
    sonText, sonMenu1, sonMenu2, sonMenu3, sonMenu4, sonTimewarp, sonTombe, sonHitenemy,
    sonKillenemy, sonSurprise, sonMonte, sonDescend, sonChute, sonItem, sonDreel, sonHeart,
    sonBomb, sonTextnext, sonTextend, sonHappy, sonDoor, sonPics, sonSword, sonSwordCharging,
    sonSword360, sonShoot, sonTetherline, sonStamp, sonMagic, sonBurn, sonHammer, sonPlouf,
    sonDanger, sonHurt, sonPorte, sonLance, sonCasse, sonCharge, sonBuisson, sonPousse,
    sonEnvol, sonVide, sonMasque, sonSplash, NB_SONS
};

enum Special {
    specialBoss = 1, specialMort, specialEpee, specialBossF, specialFin, specialBossM,
    specialArea81, specialVraktaven
};

class Audio {
  public:
    Audio();
    ~Audio();

    void playSound(int id, int canal = -1);
    void playMusic(int id);
    void playSpecial(int id);
    void stopSpecial();
    void stopMusic();
    void replayMusic();
    bool isSpecial();
    void setVolume(int v);
    void setVolson(int v);

    // What the replay dump reports: the ids last asked for and still in force.
    int getMusique();
    int getSpecial();
    bool isActif();

  private:
    void loadSounds();
    void freeSounds();
    Mix_Music* choixMusique(int id);
    Mix_Music* choixSpecial(int id);

    bool actif;
    int volumeInit;
    int musique;
    int special;
    Mix_Chunk** sons;
    Mix_Music* piste;
};

#endif
