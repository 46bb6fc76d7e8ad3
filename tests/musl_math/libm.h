/* What musl's __rem_pio2.c and __rem_pio2_large.c take from its internal libm.h, for building them
   natively beside the page's own reduction (musl's whole header clashes with the system's
   math.h). */
#include <float.h>
#include <math.h>
#include <stdint.h>

#define predict_false(x) __builtin_expect(x, 0)
#define FORCE_EVAL(x) ((void)(x))

int __rem_pio2_large(double*, double*, int, int, int);
