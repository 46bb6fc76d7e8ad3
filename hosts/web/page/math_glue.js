// The browser's own Math functions as the page's sine, cosine, exponential and power
// (web_math.cpp): given to the wasm as they are, not wrapped, so the browser calls them directly.
mergeInto(LibraryManager.library, {
  dp_math_sin: '=Math.sin',
  dp_math_cos: '=Math.cos',
  dp_math_exp: '=Math.exp',
  dp_math_pow: '=Math.pow',
});
