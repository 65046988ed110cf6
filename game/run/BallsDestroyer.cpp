/*
 * Looks for a BallEntity on the object that entered and deals kKillDamage through its health
 * component; anything lacking either is ignored.
 */
#include "game/run/BallsDestroyer.h"

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/physics/Collider.h"
#include "game/run/BallEntity.h"

void BallsDestroyer::OnTriggerEnter(engine::Collider& other) {
    auto* ball = other.GetObject().GetComponent<BallEntity>();
    if (ball && ball->HealthComponent()) ball->HealthComponent()->ApplyDamage(kKillDamage);
}
