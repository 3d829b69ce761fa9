// How far the wind moves a point of a plant that stands on the ground.
uniform mat4 _BaseWindParams;  // By rows: the steady direction and the time; the swinging direction and the strength.
uniform vec3 _WindDirection;
uniform float _WindBigSpeed;
uniform float _WindBigAmplitude;
uniform float _WindBigFrequency;
uniform float _WindSmallSpeed;
uniform float _WindSmallAmplitude;
uniform float _WindSmallFrequency;

vec3 Sway(vec3 place) {
    mat4 rows = transpose(_BaseWindParams);
    float time = rows[0].w;
    vec3 offset = vec3(0.0);
#ifdef _WIND_MAINBENDING
    float wave = sin(time * _WindBigSpeed - dot(place, _WindDirection) * _WindBigFrequency);
    offset += (rows[0].xyz + rows[1].xyz * wave) * _WindBigAmplitude * place.y * place.y * 0.5;
#endif
#ifdef _WIND_DETAILBENDING
    offset += sin(time * _WindSmallSpeed + place.zxy * _WindSmallFrequency) * _WindSmallAmplitude * min(place.y * 0.3, 1.0);
#endif
    return offset * rows[1].w;
}
