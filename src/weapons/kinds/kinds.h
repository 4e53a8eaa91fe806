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

}  // namespace mirefall::armi
