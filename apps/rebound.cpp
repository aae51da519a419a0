// Rebound: the arcade game.
#include "platform/app/App.h"

int main(int argc, char** argv) {
  engine::AppDefinition app;
  app.program = "rebound";
  app.summary = "Rebound, a one-screen arcade game: hold to slow down, bounce to score, dodge the enemies.";
  return engine::runApp(argc, argv, app);
}
