// The constructors that rows of the kinds table name. Each gives a new weapon the ways of its kind.
#pragma once

namespace mirefall::armi {

class Weapon;

// soft.cpp
void creaCuscino(Weapon& weapon);
void creaScatolone(Weapon& weapon);

// household.cpp
void creaLibro(Weapon& weapon);
void creaPiatto(Weapon& weapon);
void creaPosate(Weapon& weapon);
void creaBottiglia(Weapon& weapon);
void creaCarillon(Weapon& weapon);
void creaChitarra(Weapon& weapon);
/// Its pieces lie flat on the floor.
void piattoAfterRotto(Weapon& weapon);
/// Its pieces cast no shadow.
void noOmbra(Weapon& weapon);

// fork.cpp
void creaForca(Weapon& weapon);

// appliances.cpp
/// Every appliance: it bursts into smoke, flame and sparks when it breaks.
void creaElettrodomestico(Weapon& weapon);
void creaTv(Weapon& weapon);
void creaPc(Weapon& weapon);
void creaLampada(Weapon& weapon);
void creaLampadaOspedale(Weapon& weapon);
void creaTostapane(Weapon& weapon);
void creaRadio(Weapon& weapon);
void creaCandelabro(Weapon& weapon);
/// A burning brand.
void creaFuoco(Weapon& weapon);

// melee.cpp
void creaKatana(Weapon& weapon);
void creaMotosega(Weapon& weapon);
void creaEstintore(Weapon& weapon);

// bombs.cpp
/// A pigeon with a stick of dynamite.
void creaPiccione(Weapon& weapon);
void creaPetardo(Weapon& weapon);
/// A petrol bomb.
void creaPolenta(Weapon& weapon);

// placed.cpp
void creaTrappola(Weapon& weapon);
void creaCampanella(Weapon& weapon);
void creaTorretta(Weapon& weapon);

}  // namespace mirefall::armi
