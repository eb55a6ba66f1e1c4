// The seeded random generator (TT800) that everything random draws from.
#pragma once

struct qv_rand_state {
  unsigned int x[25];
  int k;
};

void qv_srand(unsigned int seed);
unsigned int qv_urand();
int qv_rand();
double qv_drand();
void qv_get_rand_state(qv_rand_state *state);
void qv_set_rand_state(const qv_rand_state *state);
