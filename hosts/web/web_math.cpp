// The page's sine, cosine, exponential and power: what it implements is those four C library
// functions, as calls to the browser's own Math functions; no other part of the C library's maths.
//
// The C library's compiled copies of them (with their tables of 2/π's digits and of 2^(k/128))
// were about 2 KB of the page's wasm packed, while the browser has the same functions built in.
// Handed to the wasm as the very Math functions (math_glue.js), the browser calls them as
// directly as its own code, with no JavaScript between. The tune's and the click's samples come out
// the same, to the last bit, as the C library made them, at every sample rate the test of the
// page plays; the pictures' points are floats worked out from these doubles.
extern "C" {

double dp_math_sin(double x);
double dp_math_cos(double x);
double dp_math_exp(double x);
double dp_math_pow(double x, double y);

double sin(double x) {
  return dp_math_sin(x);
}
double cos(double x) {
  return dp_math_cos(x);
}
double exp(double x) {
  return dp_math_exp(x);
}
double pow(double x, double y) {
  return dp_math_pow(x, y);
}
// What the compiler makes of pow(2, x).
double exp2(double x) {
  return dp_math_pow(2, x);
}

}  // extern "C"
